#pragma once

#include "platform/audio/AudioSource.h"

namespace wyldra {

/// The scene's sounds that the fighters share.
class SoundBattle : public Component {
 public:
  Ref<AudioSource> attack, avoid, power, aiAttack;
};

}  // namespace wyldra
