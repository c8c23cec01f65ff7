/*
 * Sends the agent to a random way point on entry and to another whenever it arrives, until more
 * than ten seconds have passed and the animator's flag is lowered. Timer and way points are
 * renewed at each entry.
 */
#include "catching/pets/PetPatrolState.h"

#include "platform/math/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Time.h"

namespace wyldra {

void PetPatrolState::OnStateEnter(Animator&) {
  timer = 0;
  const std::vector<GameObject*>& points = FindByTag("WayPoints")->Children();
  wayPoints.assign(points.begin(), points.end());
  agent = FindByType<NavMeshAgent>();
  HeadForWayPoint();
}

void PetPatrolState::OnStateUpdate(Animator& animator) {
  agent = FindByType<NavMeshAgent>();
  if (agent->RemainingDistance() <= agent->stoppingDistance) HeadForWayPoint();
  timer += Time::DeltaTime();
  if (timer > kPatrolSeconds) animator.SetBool(kFlag, false);
}

// Its own position as destination halts the agent, which would otherwise walk on to its last way
// point.
void PetPatrolState::OnStateExit(Animator&) { agent->SetDestination(agent->Object().Position()); }

void PetPatrolState::HeadForWayPoint() const {
  if (!wayPoints.empty()) agent->SetDestination(wayPoints[Random::Index(wayPoints.size())]->Position());
}

}  // namespace wyldra
