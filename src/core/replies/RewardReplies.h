/*
 * Defines the daily reward log and joins the reward requests to their payloads, most of which are
 * bare lists directly under data.
 */
#pragma once

#include <vector>

#include "core/records/AttendanceReward.h"
#include "core/records/Events.h"
#include "core/records/GiftCodeDto.h"
#include "core/replies/BaseReponse.h"

namespace wyldra {

/// The daily reward log.
struct Date {
  // Compared with toDay: with 1 and 2 in the list and toDay at 3, today's reward has not been
  // received.
  std::vector<int> dateReceivedList;  ///< The calendar days already received.
  int toDay = 0;                      ///< Today's number in the calendar.

  JSON_MEMBERS(dateReceivedList, toDay)
};

// Puts the list under a rewardList key, whereas RewardsGetListRespone has the list itself as data.
struct AttendanceRewardsList {
  std::vector<AttendanceReward> rewardList;

  JSON_MEMBERS(rewardList)
};

struct DateReceivedList {
  std::vector<int> dateReceivedList;

  JSON_MEMBERS(dateReceivedList)
};

using AchievementRespone = Reply<std::vector<AchievementUserDto>>;
using ClaimResponse = Reply<std::vector<AttendanceReward>>;
using EventResponses = Reply<std::vector<Events>>;
using GetLogRewardResponse = Reply<Date>;
using GiftCodeResponse = Reply<GiftCodeDto>;
using RewardsGetListRespone = Reply<std::vector<AttendanceReward>>;

}  // namespace wyldra
