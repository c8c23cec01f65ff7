#include "rewards/daily/GetLogRewardRepository.h"

namespace wyldra {

std::optional<DayStatus> GetLogRewardRepository::StatusOf(int day) {
  if (!response->has_value()) return std::nullopt;
  const std::vector<int>& statuses = response->value().data.dateReceivedList;
  if (day < 1 || day > std::ssize(statuses)) return std::nullopt;
  return static_cast<DayStatus>(statuses[day - 1]);
}

bool GetLogRewardRepository::IsToday(int day) {
  return response->has_value() && response->value().data.toDay == day;
}

void GetLogRewardRepository::Start() {
  if (!response->has_value()) StartRoutine(GetLogReward());
}

Routine GetLogRewardRepository::GetLogReward() {
  const auto reply = co_await Post<GetLogRewardResponse>(Query(urlGetLogReward));
  if (reply.Check("GetLogReward")) *response = *reply;
}

}  // namespace wyldra
