#pragma once

#include <string>

#include "platform/text/Culture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wyldra {

/// The face of the congratulation popup, in the catch and trap scenes.
struct CaughtPetLabels {
  Ref<Text> petName, petSpeed, petStrength, petWeight, petHeight, petRarity, petHealth;
  Ref<Image> petIcon;

  /// Fills the labels from an owned pet or a species. The two scenes have different words for its power.
  template <class Pet>
  void ShowStats(const Pet& pet, const std::string& powerWord) const {
    petName->text = pet.name;
    petRarity->text = "Rarity: " + pet.rarity;
    petHealth->text = "Health: " + Culture::Real(pet.health);
    petSpeed->text = "Speed: " + Culture::Real(pet.speed);
    petStrength->text = powerWord + ": " + Culture::Real(static_cast<double>(pet.power));
    petWeight->text = "Weight: " + Culture::Real(pet.weight) + " Gram";
    petHeight->text = "Height: " + Culture::Real(pet.height) + " mm";
  }
};

}  // namespace wyldra
