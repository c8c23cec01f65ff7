#pragma once

#include <string>

#include "core/records/BaseModel.h"

namespace wyldra {

/// A pet that the player owns.
struct PetUsers : BaseModel {
  int id = 0;
  int userId = 0;
  int petId = 0;     ///< The species.
  std::string name;  ///< The given name.
  std::string thumbnail;
  int level = 0;
  std::string rarity;
  std::string classPets;  ///< The species name.
  std::string element;
  int experience = 0;
  int experienceUp = 0;  ///< Needed for the next level, like crystalUp.
  int iq = 0;
  double power = 0;
  double speed = 0;
  double health = 0;
  double weight = 0;
  double height = 0;
  std::string status;
  int crystalUp = 0;
  int powerUp = 0;  ///< Gained at the next level, like speedUp.
  int speedUp = 0;

  JSON_MEMBERS(id, userId, petId, name, thumbnail, level, rarity, classPets, element, experience,
               experienceUp, iq, power, speed, health, weight, height, status, crystalUp, powerUp, speedUp,
               createdDate, updatedDate)
};

}  // namespace wyldra
