#include "server/api/Endpoints.h"
#include "server/api/Records.h"
#include "server/common/Refusal.h"

namespace wyldra::server::endpoints {
namespace {

constexpr std::string_view kClaimKind = "attendance";

enum class DayStatus { Missed = 0, Claimed = 1, Open = 2 };

/// Where a player stands. The calendar starts on the account's first day and again after its last entry.
struct Calendar {
  explicit Calendar(const Call& call) {
    const Row account = call.player.Account();
    const auto firstDay = account.Integer("first_day");
    // Travelling west on the first day must not lead to a day before it.
    today = std::max(LocalDay(call.game.now, account.Integer("time_zone")), firstDay);
    index = (today - firstDay) % std::ssize(call.world.attendance);
  }

  /// In days since 1970.
  std::int64_t today;
  /// Today's place in the calendar, from 0.
  std::int64_t index;
};

Json AttendanceReward(const World& world, std::int64_t index) {
  const AttendanceDay& day = world.attendance[index];
  Json record{{"id", index + 1},
              {"day", index + 1},
              {"title", "Day " + std::to_string(index + 1)},
              {"itemName", day.name}};
  if (const Item* item = Named(world.items, day.name)) {
    record.update(
        {{"claimType", "Item"}, {"itemId", item->id}, {"itemType", item->type}, {"quanlity", day.amount}});
  } else {
    // Clients pick the picture by `coinType` too, so only these days may have one.
    record.update({{"claimType", "Coin"}, {"coinType", day.name}, {"coin", day.amount}});
  }
  return record;
}

}  // namespace

Json GetAttendanceList(Call& call) {
  Json days = Json::array();
  for (std::int64_t index = 0; index < std::ssize(call.world.attendance); ++index) {
    days.push_back(AttendanceReward(call.world, index));
  }
  return days;
}

Json GetLogReward(Call& call) {
  const Calendar calendar(call);
  std::vector<DayStatus> statuses;
  for (auto day = calendar.today - calendar.index; day <= calendar.today; ++day) {
    const DayStatus unclaimed = day == calendar.today ? DayStatus::Open : DayStatus::Missed;
    statuses.push_back(call.player.HasClaimed(kClaimKind, std::to_string(day)) ? DayStatus::Claimed
                                                                               : unclaimed);
  }
  return {{"dateReceivedList", statuses}, {"toDay", calendar.index + 1}};
}

Json ClaimAttendance(Call& call) {
  const Calendar calendar(call);
  if (!call.player.Claim(kClaimKind, std::to_string(calendar.today))) {
    throw Refusal("You have already claimed today's gift");
  }
  call.player.Grant(call.world.attendance[calendar.index].reward);
  return Json::array({AttendanceReward(call.world, calendar.index)});
}

}  // namespace wyldra::server::endpoints
