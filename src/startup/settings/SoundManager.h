#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wyldra {

class AudioSource;
class Slider;

/// The music and effects sliders, and the hub's sources that follow them.
class SoundManager : public Component {
 public:
  Ref<Slider> MusicSlider, SFXSlider;
  Ref<AudioSource> MusicSource;
  std::vector<Ref<AudioSource>> SFXSource;

  void AdjustMusicSound();
  void AdjustSFXSound();

  void Start() override;

 private:
  void ApplyVolumes();
};

}  // namespace wyldra
