#pragma once

#include "platform/audio/AudioSource.h"

namespace wyldra {

/// The bell's sound. The pet listens to the bell button itself.
class BellButtonController : public Component {
 public:
  Ref<AudioSource> bellSound;

  void PlaySoundBell() { bellSound->Play(); }
};

}  // namespace wyldra
