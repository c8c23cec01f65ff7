/*
 * Applies an item's gains to the pet before the labels show them. The labels hold the old figures
 * meanwhile, so they serve as the base for adding gains and for taking them back. ShowGains ends
 * that interval by copying the pet's figures to the labels.
 */
#include "play/panels/HealthAndExpProccess.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "collection/TutorialPetLevelUp.h"
#include "core/player/PetIsPlaying.h"
#include "platform/text/Culture.h"
#include "platform/ui/Text.h"
#include "play/OwnedPet.h"
#include "play/items/ItemUsing.h"

namespace wyldra {
namespace {

constexpr double kFullHealth = 100;

}  // namespace

bool HealthAndExpProccess::ChangeEXPAndHealth() {
  const auto expGain = Culture::ParseInt(ItemUsing::instance->exp);
  const auto healthGain = Culture::ParseInt(ItemUsing::instance->health);
  return expGain && healthGain && GivePet(*expGain, *healthGain);
}

void HealthAndExpProccess::TakeBackGains() { GivePet(0, 0); }

// Starts from the labels, not from the pet. With 120 shown and a gain of 30 the pet gets 150 while
// the label stays at 120, so a later call with zero gains restores 120.
bool HealthAndExpProccess::GivePet(int expGain, int healthGain) {
  const auto expShown = Culture::ParseInt(exp->text);
  const auto healthShown = Culture::ParseReal(health->text);
  if (!expShown || !healthShown) return false;

  PetIsPlaying& pet = PetIsPlaying::instance;
  // Widened before adding, so that the sum cannot overflow int ahead of the clamp.
  pet.experience = std::clamp<std::int64_t>(std::int64_t{*expShown} + expGain, INT_MIN, INT_MAX);
  // Health 95 with a gain of 10 stops at 100.
  pet.health = std::clamp(*healthShown + healthGain, 0.0, kFullHealth);
  // A pet switch reads the list, which a throw does not reload: without this the gain would seem lost.
  if (PetUsers* owned = OwnedPetOnShow()) {
    owned->experience = pet.experience;
    owned->health = pet.health;
  }
  return true;
}

void HealthAndExpProccess::ShowGains() {
  ChangeEXPAndHealthByChangePet();
  tutorialPetLevelUp->CheckLevelUp(PetIsPlaying::instance->experienceUp, PetIsPlaying::instance->experience);
}

void HealthAndExpProccess::ChangeEXPAndHealthByChangePet() {
  exp->text = std::to_string(PetIsPlaying::instance->experience);
  health->text = Culture::Real(PetIsPlaying::instance->health);
}

}  // namespace wyldra
