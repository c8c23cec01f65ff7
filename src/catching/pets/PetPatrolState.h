#pragma once

#include <vector>

#include "platform/animation/Animator.h"

namespace wyldra {

class NavMeshAgent;

/// The animator state in which the scene's first agent walks among the children of the object tagged
/// "WayPoints".
class PetPatrolState : public StateBehaviour {
 public:
  static constexpr char kFlag[] = "isPatrolling";
  static constexpr float kPatrolSeconds = 10;

  void OnStateEnter(Animator&) override;
  void OnStateUpdate(Animator& animator) override;
  void OnStateExit(Animator&) override;

 private:
  void HeadForWayPoint() const;

  float timer = 0;
  std::vector<Ref<GameObject>> wayPoints;
  Ref<NavMeshAgent> agent;
};

}  // namespace wyldra
