/*
 * Turns a swipe into a thrown toy. Update checks for a fall, then polls for a stroke, and a throw
 * that succeeds is reported through the play request. Land schedules the gains, puts the next toy
 * in hand and hands the landed one to the pet.
 */
#include "play/items/ToySwipe.h"

#include "platform/physics/Rigidbody.h"
#include "play/PlayNames.h"
#include "play/items/SpawnToyAuto.h"
#include "play/pet/FloatingText.h"
#include "play/pet/PetEatController.h"
#include "play/requests/PlayPetRepository.h"
#include "play/toys/MonsterToyController.h"

namespace wyldra {
namespace {

/// A balloon gets the force of a throw divided by this.
constexpr Vec3 kBalloonGentleness{50, 300, 50};
constexpr float kGainsDelaySeconds = 4;
constexpr float kLandedMass = 100;
constexpr float kLandedMonsterScale = 0.45f;

}  // namespace

void ToySwipe::Update() {
  CheckFallen();
  const std::optional<Stroke> swipe = PollSwipe();
  if (!swipe) return;
  const bool isBalloon = Object().name == kBalloon;
  if (!Throw(isBalloon ? ForceOf(*swipe) / kBalloonGentleness : ForceOf(*swipe))) return;
  // A balloon goes to the pet as soon as it is thrown; other toys wait for Land.
  if (isBalloon && petController) petController->HaveToy(Object());
  PlayPetRepository::Instance->APIPlayPet(this);
}

void ToySwipe::Land() {
  if (const auto floatingText = FindOnPet<FloatingText>())
    floatingText->InstantiateFloating(kGainsDelaySeconds);
  // The floating text is given the same four seconds, so labels and text keep step.
  Invoke(&ToySwipe::ShowGains, kGainsDelaySeconds);
  canPlay = true;
  HoldNext();
  Object().Get<Rigidbody>()->mass = kLandedMass;
  if (petController) petController->HaveToy(Object());
  if (!IsMonsterToy(Object())) return;
  Object().localScale = Vec3(kLandedMonsterScale);
  if (const auto monster = Object().Get<MonsterToyController>()) monster->SetEnabled(true);
}

void ToySwipe::HoldNext() { FindOn<SpawnToyAuto>(PlayObject::kSpawnManager)->SpawnToyAutoByName(); }

}  // namespace wyldra
