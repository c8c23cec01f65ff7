/*
 * Carries one calendar day as JSON; the member list names the two inherited dates as well, because
 * BaseModel has no list of its own.
 */
#pragma once

#include <string>

#include "core/records/BaseModel.h"

namespace wyldra {

/// One day of the daily reward calendar.
struct AttendanceReward : BaseModel {
  int id = 0;
  std::string title;
  int day = 0;
  std::string thumnail;
  int itemId = 0;
  std::string itemName;
  std::string itemType;
  double coin = 0;
  std::string coinType;
  std::string claimType;
  int quanlity = 0;

  JSON_MEMBERS(id, title, day, thumnail, itemId, itemName, itemType, coin, coinType, claimType, quanlity,
               createdDate, updatedDate)
};

}  // namespace wyldra
