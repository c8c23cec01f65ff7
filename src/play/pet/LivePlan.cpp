/*
 * Plans and plays the life of a pet left alone. CreateAnimationLive fills the plan and
 * CreatePointMove sets the wander points, and both must have run before Live, which reads the
 * current entry every frame. When that entry's time is up, BeginNextSpell moves on: the new clip
 * sets the speed, and isRunning decides whether the pet moves.
 */
#include "play/pet/LivePlan.h"

#include <map>

#include "core/helpers/Reseed.h"
#include "play/pet/PetEatController.h"

namespace wyldra {
namespace {

constexpr float timeOneRound = 50;  // Seconds.
constexpr int kWeightBelow = 3, kWeightAbove = 2;

}  // namespace

void LivePlan::CreatePointMove(Vec3 comeInPoint, float radius) {
  ReseedRandom();
  wander.Scatter(comeInPoint, radius);
}

void LivePlan::CreateAnimationLive() {
  static constexpr Spell rateAmation[] = {
      {&PetEatController::IdleAnimation, 20, true},  {&PetEatController::WalkAnimation, 40, false},
      {&PetEatController::RunAnimation, 10, false},  {&PetEatController::SurpriseAnimation, 5, false},
      {&PetEatController::SleepAnimation, 25, true},
  };
  ReseedRandom();
  listAmination.assign(std::begin(rateAmation), std::end(rateAmation));
  for (Spell& spell : listAmination) {
    // The table's weights add up to 100. Each is shifted by -3 to +2, so 20 becomes 17 to 22 and
    // the smallest, 5, never falls below 2.
    spell.weight = Random::Between(spell.weight - kWeightBelow, spell.weight + kWeightAbove);
  }
  std::multimap<int, Spell> shuffled;
  // Ordering by a random key shuffles the entries. A plain map would drop an entry whose key had
  // already been drawn.
  for (const Spell& spell : listAmination) shuffled.emplace(Random::Between(0, 99), spell);
  listAmination.clear();
  for (const auto& [key, spell] : shuffled) listAmination.push_back(spell);
}

void LivePlan::Advance() {
  if (++currentLiveAminationPositionl >= listAmination.size()) currentLiveAminationPositionl = 0;
}

void LivePlan::Live(PetEatController& pet) {
  if (pet.isRunning) wander.Move(pet.Object(), pet.speed, pet.damping);
  // A weight of 20 gives 50 * 20 / 100 = 10 seconds.
  const float seconds = timeOneRound * listAmination[currentLiveAminationPositionl].weight / 100;
  if (pet.timeProcessed > seconds) BeginNextSpell(pet);
  if (!pet.isRunning) pet.LookAtCamera();
}

void LivePlan::BeginNextSpell(PetEatController& pet) {
  pet.timeProcessed = 0;
  Advance();
  const Spell& spell = listAmination[currentLiveAminationPositionl];
  pet.Invoke(spell.clip, 0);
  if (spell.staysPut) {
    pet.LookAtCamera();
  } else {
    // The moving clips do not set this themselves, whereas idle and sleep clear it.
    pet.isRunning = true;
  }
  pet.speech.Muse(pet.Object());
}

}  // namespace wyldra
