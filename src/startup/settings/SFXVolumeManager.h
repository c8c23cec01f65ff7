#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class Slider;

/// The slider for the volume of everything.
class SFXVolumeManager : public Component {
 public:
  Ref<Slider> mainMusicVolumeSlider;

  void ChangeMainMusicVolumeSlider();
  void Load();
  void Save();

  void Start() override;
};

}  // namespace wyldra
