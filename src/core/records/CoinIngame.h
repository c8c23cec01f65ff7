/*
 * Carries the coin shop's offers as JSON, each with its own list of items. Both records inherit
 * their created and updated dates from BaseModel and name them in their own lists.
 */
#pragma once

#include <string>
#include <vector>

#include "core/records/BaseModel.h"

namespace wyldra {

/// An item inside a coin shop offer.
struct CoinItems : BaseModel {
  int id = 0;
  double position = 0;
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
  // Written with a capital L, unlike `levelUnlock` in GiftCodeItem, so the two member lists are
  // not interchangeable.
  int levelUnLock = 0;
  double height = 0;
  double weight = 0;
  int originId = 0;
  std::string description;
  int status = 0;

  JSON_MEMBERS(id, position, name, itemType, itemTypeChild, thumbnail, classPets, amount, coin, coinType,
               power, speed, health, experience, rewardFormat, levelUnLock, height, weight, originId,
               description, status, createdDate, updatedDate)
};

/// An offer of the coin shop.
struct CoinIngame : BaseModel {
  int id = 0;
  double position = 0;
  std::string icon;  ///< A sprite name.
  std::string image;
  int gold = 0;
  int diamond = 0;
  std::vector<CoinItems> itemsList;
  // May hold a fraction, while the gold and diamonds of the offer are whole numbers.
  double price = 0;
  std::string code;
  std::string type;
  std::string platForm;
  std::string payType;
  int status = 0;
  // Kept as text, like the end date; the BaseModel getters parse only the created and updated
  // dates.
  std::string startDate;
  std::string endDate;

  JSON_MEMBERS(id, position, icon, image, gold, diamond, itemsList, price, code, type, platForm, payType,
               status, startDate, endDate, createdDate, updatedDate)
};

}  // namespace wyldra
