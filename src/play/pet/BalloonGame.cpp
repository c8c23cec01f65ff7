/*
 * Runs the balloon part of the pet's state machine. Wait keeps the pet facing the balloon until it
 * is close enough to hit or must be followed, and Push bats it and sends the pet after it again.
 * The push count carries on between these states until Pop resets it and brings out the next toy.
 */
#include "play/pet/BalloonGame.h"

#include "core/helpers/Reseed.h"
#include "platform/physics/Rigidbody.h"
#include "play/PlayNames.h"
#include "play/items/SpawnToyAuto.h"
#include "play/pet/PetEatController.h"

namespace wyldra {
namespace {

constexpr int kFewestFirstPushes = 7, kMostFirstPushes = 15;
constexpr int kFewestLaterPushes = 6, kMostLaterPushes = 9;
constexpr float kPenguinReach = 1.35f;
constexpr float kRaccoonReach = 1.9f;
constexpr float kDriftedAway = 1;
constexpr float kWindUpSeconds = 0.5f;
constexpr float kPushUpNewtons = 1.8f;
constexpr float kBurstSeconds = 2;

Vec3 DrawPush() {
  ReseedRandom();
  const float sign = Random::Between(1, 9) < 6 ? 1 : -1;
  ReseedRandom();
  const float strength = Random::Real(1, 1.5f);
  const float side = Random::Real(-1, 1);
  return {sign * strength, kPushUpNewtons, side};
}

}  // namespace

void BalloonGame::Begin() { StartCount(kFewestFirstPushes, kMostFirstPushes); }

void BalloonGame::StartCount(int fewest, int most) {
  attackBalloonCount = 0;
  ReseedRandom();
  maxAttackBalloonCount = Random::Between(fewest, most);
}

void BalloonGame::Wait(PetEatController& pet) {
  if (!pet.toy) return pet.ChangeState(PetState::kMoveToPlayerStart);
  pet.IdleAnimation();
  pet.LookAtToy();
  if (NameContains(pet.Object(), "Penguin")) pet.distanceAttack = kPenguinReach;
  if (NameContains(pet.Object(), "Raccoon")) pet.distanceAttack = kRaccoonReach;
  // Reach is tested first. A Penguin 1.2 from the balloon attacks; at 1.5, with the point below it
  // 0.8 away, it keeps waiting.
  if (pet.DistanceTo(pet.toy->Position()) <= pet.distanceAttack) {
    pet.ChangeState(PetState::kAttackToyBalloon);
  } else if (pet.DistanceTo(pet.PointBelowToy()) > kDriftedAway) {
    pet.ChangeState(PetState::kFindAndMoveToToy);
  }
}

void BalloonGame::Push(PetEatController& pet) {
  if (!pet.toy) return pet.ChangeState(PetState::kMoveToPlayerStart);
  pet.SurpriseAnimation();
  pet.LookAtToy();
  // Until the wind-up is over, the step ends here and the balloon is not touched.
  if (pet.timeProcessed <= kWindUpSeconds) return;
  const Vec3 push = DrawPush();
  if (const auto body = pet.toy->Get<Rigidbody>()) body->AddForce(push);
  // The count is compared before it is raised, so a drawn limit of 7 lets eight pushes pass and
  // the ninth pops the balloon.
  if (attackBalloonCount > maxAttackBalloonCount) return Pop(pet);
  ++attackBalloonCount;
  pet.ChangeState(PetState::kFindAndMoveToToy);
}

void BalloonGame::Pop(PetEatController& pet) {
  StartCount(kFewestLaterPushes, kMostLaterPushes);
  // The burst takes its place from the balloon, so it is created before the balloon is destroyed.
  Destroy(Instantiate(pet.vfxBalloon, pet.toy->Position(), pet.Object().Rotation()), kBurstSeconds);
  Destroy(pet.toy);
  FindOn<SpawnToyAuto>(PlayObject::kSpawnManager)->SpawnToyAutoByName();
  pet.ChangeState(PetState::kMoveToPlayerStart);
}

}  // namespace wyldra
