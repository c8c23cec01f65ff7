#pragma once

#include <string>

#include "core/records/BaseModel.h"

namespace wyldra {

/// An item of the inventory, the shop, a purchase or a reward.
struct Items : BaseModel {
  int id = 0;        ///< The player's own copy, sent as itemUserId.
  int itemId = 0;    ///< The kind of item.
  std::string name;  ///< Also the name of its sprite.
  std::string itemType;
  std::string itemTypeChild;
  std::string thumbnail;
  std::string classPets;
  int amount = 0;   ///< The count in one bundle.
  double coin = 0;  ///< The price, in coinType.
  std::string coinType;
  int power = 0;
  int speed = 0;
  int health = 0;
  int experience = 0;
  std::string rewardFormat;
  int levelUnLock = 0;
  int iQ = 0;
  int height = 0;
  int weight = 0;
  int quality = 0;  ///< The count owned.
  std::string description;

  JSON_MEMBERS(id, itemId, name, itemType, itemTypeChild, thumbnail, classPets, amount, coin, coinType, power,
               speed, health, experience, rewardFormat, levelUnLock, iQ, height, weight, quality, description,
               createdDate, updatedDate)
};

}  // namespace wyldra
