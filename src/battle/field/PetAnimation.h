#pragma once

#include "platform/animation/Animation.h"

namespace wyldra {

/// A fighter's clips. Each may be asked for every frame.
class PetAnimation : public Component {
 public:
  void IdleAnimation() { Play("Idle", WrapMode::Loop); }
  void RunAnimation() { Play("Run", WrapMode::Loop); }
  void SurpriseAnimation() { Play("Surprise", WrapMode::Once); }
  void WalkAnimation() { Play("Walk", WrapMode::Loop); }
  void SleepAnimation() { Play("Sleep", WrapMode::Loop); }
  void EatAnimation() { Play("Eat", WrapMode::Loop); }
  void AttackAnimation() { Play("Attack", WrapMode::Loop); }
  void DieAnimation() { Play("Die", WrapMode::Once); }

  void Awake() override { anim = Object().GetInChildren<Animation>(); }
  void Start() override { IdleAnimation(); }

 private:
  // Shorter than a lane change, so that even that shows.
  static constexpr float kFadeSeconds = 0.12f;

  void Play(std::string_view clip, WrapMode mode) {
    anim->wrapMode = mode;
    anim->CrossFade(clip, kFadeSeconds);
  }

  Ref<Animation> anim;
};

}  // namespace wyldra
