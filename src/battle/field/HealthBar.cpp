/*
 * Turns a fighter's health into the filled fraction of its slider, and picks the bar's height from
 * the species in the pet's name.
 */
#include "battle/field/HealthBar.h"

#include "battle/field/PetSpeedBattleController.h"
#include "platform/ui/Slider.h"

namespace wyldra {
namespace {

constexpr float kUsualHeight = 2;

struct SpeciesHeight {
  std::string_view species;
  float user, computer;
};
constexpr SpeciesHeight kOtherHeights[] = {
    {"Dragon", 2.3f, 2.3f}, {"Penguin", 1.8f, 1.8f}, {"Cat", 1.5f, 1.6f}};

}  // namespace

float HealthBar::HeightFor(std::string_view name, bool isUserPet) {
  for (const SpeciesHeight& row : kOtherHeights) {
    // The first row whose species occurs in the name wins: a name with "Cat" gives 1.5 or 1.6.
    if (name.find(row.species) != name.npos) return isUserPet ? row.user : row.computer;
  }
  return kUsualHeight;
}

void HealthBar::UpdateHealthBar(float health) {
  healthBarSlider->value = health / PetSpeedBattleController::kFullHealth;
}

void HealthBar::Start() {
  healthBarSlider->interactable = false;
  healthBarSlider->value = 1;
}

}  // namespace wyldra
