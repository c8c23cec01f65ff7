#pragma once

#include <optional>

#include "core/replies/RewardReplies.h"
#include "core/requests/RepositoryBase.h"
#include "platform/scene/PerRun.h"

namespace wyldra {

enum class DayStatus { Missed = 0, Claimed = 1, Open = 2 };

/// Keeps the log of which calendar days the player has claimed or missed. It is fetched once in a run, and
/// again when asked.
class GetLogRewardRepository : public RepositoryBase {
 public:
  static constexpr char urlGetLogReward[] = "/AttendanceRewards/GetLogReward";
  /// The scene object that carries it.
  static constexpr char kObjectName[] = "DailyRewardCanvas";

  /// Nothing without a log, or for a day that it does not reach. Days count from 1.
  static std::optional<DayStatus> StatusOf(int day);
  static bool IsToday(int day);

  void GetLogRewardWhenClaim() { StartRoutine(GetLogReward()); }

  void Start() override;

 private:
  Routine GetLogReward();

  static inline PerRun<std::optional<GetLogRewardResponse>> response;
};

}  // namespace wyldra
