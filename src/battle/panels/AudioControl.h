#pragma once

#include "platform/Log.h"
#include "platform/audio/AudioSource.h"

namespace wyldra {

/// The battle scene's two tunes.
class AudioControl : public Component {
 public:
  static inline Ref<AudioControl> instance;

  /// For the menus, and for a match.
  Ref<AudioSource> BGAudio, BGBattleAudio;

  void PlayBGAudio() { BGAudio->Play(); }
  void StopBGAudio() {
    Log::Info("Stop");
    BGAudio->Stop();
  }
  void PlayBGBattleAudio() { BGBattleAudio->Play(); }
  void StopBGBattleAudio() { BGBattleAudio->Stop(); }

  void Awake() override { instance = this; }
};

}  // namespace wyldra
