/*
 * Keeps the attendance log together with the day it was received, and answers from it only while
 * that day lasts. Start fetches a log unless today's is held, and the end of a request is
 * announced through onLogEnded.
 */
#include "rewards/daily/GetLogRewardRepository.h"

#include "core/popups/ClaimStatusPopup.h"
#include "rewards/RequestFailure.h"

namespace wyldra {

std::optional<DayStatus> GetLogRewardRepository::StatusOf(int day) {
  if (!IsCurrent()) return std::nullopt;
  const std::vector<int>& statuses = response->value().data.dateReceivedList;
  // Days count from 1 and the list from 0: in a list of seven, day 7 reads index 6 and day 8 has
  // no status.
  if (day < 1 || day > std::ssize(statuses)) return std::nullopt;
  return static_cast<DayStatus>(statuses[day - 1]);
}

bool GetLogRewardRepository::IsToday(int day) { return IsCurrent() && response->value().data.toDay == day; }

std::int64_t GetLogRewardRepository::DeviceDay() {
  // The offset is added before rounding down, so the day turns at local midnight: at 18:00 UTC
  // with an offset of 7 hours, it is already the next day.
  return std::chrono::floor<std::chrono::days>(Clock::UtcNow() + std::chrono::hours{TimeZoneHours()})
      .time_since_epoch()
      .count();
}

bool GetLogRewardRepository::IsCurrent() { return response->has_value() && *receivedOnDay == DeviceDay(); }

void GetLogRewardRepository::Start() {
  if (!IsCurrent()) StartRoutine(GetLogReward(true));
}

Routine GetLogRewardRepository::GetLogReward(bool isTold) {
  const auto reply = co_await Post<GetLogRewardResponse>(Query(urlGetLogReward));
  if (reply) {
    *response = *reply;
    *receivedOnDay = DeviceDay();
  }
  const bool refused = reply && reply->IsError();
  if (isTold && claimStatusPopup && (refused || !reply)) {
    if (refused) {
      claimStatusPopup->OpenPopUp(reply->desc);
    } else {
      TellRequestFailure(reply, "GetLogReward", *claimStatusPopup);
    }
    // Once the player has closed the message, the log is asked for again, quietly.
    claimStatusPopup->ReloadWhenClosed(this, [log = Ref<GetLogRewardRepository>(this)] {
      if (log) log->GetLogRewardWhenClaim();
    });
  } else if (!reply) {
    reply.ReportFailure("GetLogReward");
  }
  // Raised on success and failure alike, after the reply is stored, so listeners read the new log.
  onLogEnded.Raise();
}

}  // namespace wyldra
