#include "play/toys/KickableBall.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Time.h"
#include "play/PlayNames.h"
#include "play/pet/PetEatController.h"

namespace wyldra {
namespace {

constexpr float kSecondsBetweenKicks = 0.6f;
constexpr float kHighestKickable = 1.1f;
/// Units per second.
constexpr float kKickSpeed = 6.5f, kHopSpeed = 3.5f;
/// How much the pet's aim counts beside the direction in which it runs into the ball.
constexpr float kAimWeight = 2.5f;
/// A ball this near the goal's middle is in the net, and is kicked back out.
constexpr float kInNetDistance = 0.5f;

Vec3 Heading(Vec3 from, Vec3 to) { return Normalized(WithY(to - from, 0)); }

}  // namespace

void KickableBall::FixedUpdate() {
  const Ref<PetEatController> pet = FindOnPet<PetEatController>();
  if (!pet || pet->toy.Get() != &Object() || !Time::HasReached(nextKickAt)) return;
  const Vec3 ball = Object().Position();
  const Vec3 feet = pet->Object().Position();
  const Vec3 belowBall = pet->PointBelowToy();
  if (Distance(feet, belowBall) > reach || ball.y - feet.y > kHighestKickable) return;

  const Ref<GameObject> goal = FindByTag(PlayTag::kGoal);
  const bool shoots = goal && Distance(goal->Position(), belowBall) > kInNetDistance;
  const Vec3 aim = Heading(ball, shoots ? goal->Position() : pet->placeToPetComeInProjector);
  Object().Get<Rigidbody>()->velocity =
      Normalized(Heading(feet, ball) + kAimWeight * aim) * kKickSpeed + kUp * kHopSpeed;
  nextKickAt = Time::Now() + kSecondsBetweenKicks;
}

}  // namespace wyldra
