#pragma once

#include <string>

#include "platform/data/JsonMembers.h"

namespace wyldra {

/// An achievement and the player's standing in it.
struct Achievement {
  int id = 0;
  int userId = 0;
  int achievementId = 0;
  std::string name;
  std::string achievementType;
  int value = 0;
  std::string description;
  std::string image;
  int quality = 0;

  JSON_MEMBERS(id, userId, achievementId, name, achievementType, value, description, image, quality)
};

/// The achievement list carries the same members as a gift code's achievement.
using AchievementUserDto = Achievement;

}  // namespace wyldra
