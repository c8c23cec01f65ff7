/*
 * Carries what a gift code grants as JSON: experience, currencies, a list of items and one
 * achievement. The items inherit their dates from BaseModel, while the reward itself has none.
 */
#pragma once

#include <string>
#include <vector>

#include "core/records/Achievement.h"
#include "core/records/BaseModel.h"

namespace wyldra {

/// An item granted by a gift code.
struct GiftCodeItem : BaseModel {
  int id = 0;
  float position = 0;
  std::string name;
  std::string itemType;
  std::string itemTypeChild;
  std::string thumbnail;
  std::string classPets;
  int amount = 0;
  int coin = 0;
  std::string coinType;
  int power = 0;
  int speed = 0;
  int health = 0;
  int experience = 0;
  std::string rewardFormat;
  int levelUnlock = 0;
  // Whole numbers here, as is the weight, whereas CoinItems keeps both as doubles.
  int height = 0;
  int weight = 0;
  int originId = 0;
  std::string description;
  int status = 0;

  JSON_MEMBERS(id, position, name, itemType, itemTypeChild, thumbnail, classPets, amount, coin, coinType,
               power, speed, health, experience, rewardFormat, levelUnlock, height, weight, originId,
               description, status, createdDate, updatedDate)
};

/// The reward of a gift code.
struct GiftCodeDto {
  int id = 0;
  std::string name;
  // A double, unlike the whole-number experience of BonusDto, so copying it there would drop any
  // fraction.
  double experience = 0;
  double experienceForPet = 0;
  double diamond = 0;
  double gold = 0;
  std::vector<GiftCodeItem> itemList;
  // Held by value, so it always exists; one that was never filled has id 0 and empty texts.
  Achievement achievement;

  JSON_MEMBERS(id, name, experience, experienceForPet, diamond, gold, itemList, achievement)
};

}  // namespace wyldra
