#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "play/Steering.h"

namespace wyldra {

class Animator;

namespace MonsterState {
inline constexpr char kWalk[] = "Walk";
inline constexpr char kWaiting[] = "Waiting";
inline constexpr char kRunAway[] = "RunAway";
inline constexpr char kAttack[] = "Attack";
inline constexpr char kDie[] = "Die";
}  // namespace MonsterState

/// A monster toy wanders about, attacks the pet or flees from it, and dies in a fight after half a minute of
/// play. It stays disabled until the toy lands.
class MonsterToyController : public Component {
 public:
  /// Of the wander area.
  float radios = 5;
  float damping = kTurnDamping;

  /// Takes a name of MonsterState.
  void ChangeState(const std::string& newState);
  const std::string& State() const { return state; }

  void Start() override;
  void Update() override;

 private:
  void Walk();
  void Wait();
  void RunAway();
  void Attack();
  void Die();
  /// Raises that flag of the animator and lowers the others.
  void Animate(std::string_view flag);

  std::string state = MonsterState::kWalk;
  /// Seconds in the current state, and since the landing.
  float timeProcessed = 0;
  float timePlay = 0;
  WanderRound wander;
  Ref<Animator> animator;
  Ref<GameObject> pet;
};

}  // namespace wyldra
