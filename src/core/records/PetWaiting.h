/*
 * Carries one catchable pet as plain data: JSON_MEMBERS names the fields that take part in the
 * JSON form, and the two dates at its end are inherited from BaseModel. A new field must join that
 * list too.
 */
#pragma once

#include <string>

#include "core/records/BaseModel.h"

namespace wyldra {

/// A wild pet, offered for catching.
struct PetWaiting : BaseModel {
  int id = 0;
  std::string name;  ///< The species name.
  int userId = 0;
  int petId = 0;
  std::string thumbnail;
  int level = 0;
  std::string rarity;
  std::string classPets;
  std::string element;
  int experience = 0;
  int power = 0;
  double speed = 0;
  double health = 0;
  double weight = 0;
  double height = 0;
  std::string status;

  JSON_MEMBERS(id, name, userId, petId, thumbnail, level, rarity, classPets, element, experience, power,
               speed, health, weight, height, status, createdDate, updatedDate)
};

}  // namespace wyldra
