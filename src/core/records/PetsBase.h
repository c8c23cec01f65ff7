/*
 * Describes a species as plain data whose JSON form is set by JSON_MEMBERS. The element is named
 * elementPets here but element in PetWaiting and PetUsers, so code shared by these records cannot
 * use one member name.
 */
#pragma once

#include <string>

#include "core/records/BaseModel.h"

namespace wyldra {

/// A species.
struct PetsBase : BaseModel {
  int id = 0;
  std::string name;
  std::string thumbnail;
  std::string code;
  int level = 0;
  std::string rarity;
  std::string elementPets;
  std::string classPets;
  int experience = 0;
  int power = 0;
  double speed = 0;
  double health = 0;
  double weight = 0;
  double height = 0;
  int levelUnlock = 0;

  JSON_MEMBERS(id, name, thumbnail, code, level, rarity, elementPets, classPets, experience, power, speed,
               health, weight, height, levelUnlock, createdDate, updatedDate)
};

}  // namespace wyldra
