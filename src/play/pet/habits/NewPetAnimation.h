#pragma once

#include "platform/audio/AudioSource.h"

namespace wyldra {

/// The clips that the pet's habits play, each in a loop.
class NewPetAnimation : public Component {
 public:
  Ref<AudioSource> petBehaviourAudioSource;
  AudioClipRef petEatingSound;

  void RunAnimation() { Loop("Run"); }
  void StandAnimation() { Loop("Stand"); }
  void SurpriseAnimation() { Loop("Surprise"); }
  void EatAnimation() { Loop("Eat"); }
  /// Also silences the pet.
  void AttackAnimation();
  /// Also plays the eating sound.
  void IdleAnimation();

 private:
  void Loop(const char* clip);
};

}  // namespace wyldra
