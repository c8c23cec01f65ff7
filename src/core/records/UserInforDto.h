#pragma once

#include <string>

#include "platform/data/JsonMembers.h"

namespace wyldra {

/// The player record.
struct UserInforDto {
  int id = 0;
  std::string fullName;
  int age = 0;
  std::string ownerId;
  double token = 0;
  int level = 0;
  double experienceLevelUp = 0;  ///< The experience at which the next level is reached.
  std::string genderType;
  double experience = 0;
  std::string avatar;
  double gold = 0;
  double diamond = 0;
  std::string userName;
  std::string email;
  std::string refCode;
  std::string refLink;
  double refBonus = 0;
  double kolBonus = 0;
  double reward = 0;
  double amountHold = 0;
  int numCrystals = 0;
  std::string createdDate;
  int totalStep = 0;  ///< As reported to the server so far, like totalPetCaught.
  int totalPetCaught = 0;

  JSON_MEMBERS(id, fullName, age, ownerId, token, level, experienceLevelUp, genderType, experience, avatar,
               gold, diamond, userName, email, refCode, refLink, refBonus, kolBonus, reward, amountHold,
               numCrystals, createdDate, totalStep, totalPetCaught)
};

}  // namespace wyldra
