#pragma once

#include <string>

#include "core/records/PetUsers.h"

namespace wyldra {

/// What the chosen pet and the shown pet both hold of an owned pet.
struct PetFacts {
  /// Copies all of these but `thumbnail`, `status` and `numCrystals`.
  void CopyStats(const PetUsers& pet);

  int userId = 0;
  int petId = 0;
  std::string name;
  std::string thumbnail;
  int level = 0;
  std::string rarity;
  std::string classPets;
  std::string element;
  int experience = 0;
  int experienceUp = 0;
  double power = 0;
  double speed = 0;
  double health = 0;
  double weight = 0;
  double height = 0;
  std::string status;
  int crystalUp = 0;
  int powerUp = 0;
  int speedUp = 0;
  /// The player's crystals, as last copied.
  int numCrystals = 0;
};

}  // namespace wyldra
