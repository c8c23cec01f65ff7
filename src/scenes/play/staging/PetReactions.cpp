/*
 * Turns the pet's state into effects and sounds each frame. Crumbs and hearts follow the state
 * directly, while bites and hits share one timer, so they sound at a steady beat.
 */
#include "scenes/play/staging/PetReactions.h"

#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "platform/scene/Time.h"
#include "play/pet/PetEatController.h"

namespace wyldra::scenes {
namespace {

constexpr float kSecondsPerBeat = 0.7f;
constexpr float kHappySeconds = 1.5f;
constexpr float kHitHeight = 0.5f;
constexpr float kHitScale = 0.5f;
constexpr float kHitVolume = 0.4f;

}  // namespace

void PetReactions::Start() {
  Instantiate(art::EffectTemplate(art::Effect::PetAppears), Object().Position());
  voice->PlayOneShot(art::Sound(art::Sfx::PetSpawn));
}

void PetReactions::LateUpdate() {
  const PetEatController& pet = Object().Get<PetEatController>();
  const bool eats = pet.State() == PetState::kEatFood;
  // The toy is required because the spark is placed at the point below it.
  const bool hits =
      pet.toy && (pet.State() == PetState::kAttackToy || pet.State() == PetState::kAttackMonter);
  // Each frame of eating pushes this forward, so the hearts show for 1.5 seconds after the last
  // bite and not during the meal.
  if (eats) happyUntil = Time::Now() + kHappySeconds;
  crumbs->SetActive(eats);
  hearts->SetActive(!eats && Time::Now() < happyUntil);

  if (!(eats || hits) || !Time::HasReached(nextBeatAt)) return;
  nextBeatAt = Time::Now() + kSecondsPerBeat;
  if (eats) return voice->PlayOneShot(art::Sound(art::Sfx::Eat));
  voice->PlayOneShot(art::Sound(art::Sfx::Hit), kHitVolume);
  Instantiate(art::EffectTemplate(art::Effect::Hit), pet.PointBelowToy() + kHitHeight * kUp).localScale =
      Vec3(kHitScale);
}

}  // namespace wyldra::scenes
