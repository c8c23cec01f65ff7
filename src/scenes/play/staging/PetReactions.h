#pragma once

#include "platform/audio/AudioSource.h"

namespace wyldra::scenes {

/// The crumbs, hearts, sparks and sounds that go with what a pet is doing.
class PetReactions : public Component {
 public:
  Ref<GameObject> crumbs, hearts;
  Ref<AudioSource> voice;

  void Start() override;
  void LateUpdate() override;

 private:
  double nextBeatAt = 0;
  double happyUntil = 0;
};

}  // namespace wyldra::scenes
