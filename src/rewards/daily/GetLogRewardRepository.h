#pragma once

#include <cstdint>
#include <optional>

#include "core/replies/RewardReplies.h"
#include "core/requests/RepositoryBase.h"
#include "platform/scene/Event.h"
#include "platform/scene/PerRun.h"

namespace wyldra {

enum class DayStatus { Missed = 0, Claimed = 1, Open = 2 };

/// Keeps the log of which calendar days the player has claimed or missed. It is fetched when the hub starts
/// without a log of the present day, and again when asked.
///
/// A log holds for the day on which it came: after midnight it names yesterday as today, and a claim, which
/// names no day, would be granted another gift than the one marked. So a log of an earlier day marks nothing
/// and lets nothing be claimed.
class GetLogRewardRepository : public RepositoryBase {
 public:
  static constexpr char urlGetLogReward[] = "/AttendanceRewards/GetLogReward";
  /// The scene object that carries it.
  static constexpr char kObjectName[] = "DailyRewardCanvas";

  /// Nothing without a log of the present day, or for a day that it does not reach. Days count from 1.
  static std::optional<DayStatus> StatusOf(int day);
  static bool IsToday(int day);
  /// Whether the log held came on the present day.
  static bool IsCurrent();
  /// The present day, counted as the server counts the player's days: in days since 1970, in the time zone
  /// that the login tells it.
  static std::int64_t DeviceDay();

  /// Tells the player when it fails, so that it serves someone looking at the calendar.
  Ref<ClaimStatusPopup> claimStatusPopup;
  /// Raised when a request for the log has ended, with a reply or without.
  Event<> onLogEnded;

  /// Re-reads the log in silence.
  void GetLogRewardWhenClaim() { StartRoutine(GetLogReward(false)); }
  /// Re-reads the log, and says so if that fails.
  void GetLogRewardForCalendar() { StartRoutine(GetLogReward(true)); }

  void Start() override;

 private:
  Routine GetLogReward(bool isTold);

  static inline PerRun<std::optional<GetLogRewardResponse>> response;
  /// The DeviceDay on which `response` came.
  static inline PerRun<std::int64_t> receivedOnDay;
};

}  // namespace wyldra
