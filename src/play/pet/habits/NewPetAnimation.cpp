/*
 * Cross-fades the pet's looping clips through one helper; attacking also stops the shared audio
 * source, and idling restarts it.
 */
#include "play/pet/habits/NewPetAnimation.h"

#include "platform/animation/Animation.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

void NewPetAnimation::AttackAnimation() {
  Loop("Attack");
  petBehaviourAudioSource->Stop();
}

void NewPetAnimation::IdleAnimation() {
  Loop("Idle");
  // The sound repeats only if this component is enabled at the moment of the call.
  petBehaviourAudioSource->loop = IsEnabled();
  petBehaviourAudioSource->clip = petEatingSound;
  petBehaviourAudioSource->Play();
}

void NewPetAnimation::Loop(const char* clip) {
  Animation& anim = Object().Get<Animation>();
  anim.wrapMode = WrapMode::Loop;
  anim.CrossFade(clip);
}

}  // namespace wyldra
