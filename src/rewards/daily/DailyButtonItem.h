#pragma once

#include "core/records/AttendanceReward.h"
#include "platform/scene/Component.h"

namespace wyldra {

class ClaimRepository;
class GetLogRewardRepository;
class Image;
class Text;

/// One day of the reward calendar.
class DailyButtonItem : public Component {
 public:
  /// The cell made last.
  static inline Ref<DailyButtonItem> instance;

  Ref<Text> day, name, count, id, itemType, coin, coinType;
  Ref<Image> itemIcon;
  /// The marks: claimed, today, not today, missed.
  Ref<GameObject> clear, focus, blockImg, missImg;

  void Show(const AttendanceReward& reward);
  void ReceiveItem();
  /// Shows the marks that the log calls for, and hides the others: a day that turns over with the calendar
  /// open moves today's mark.
  void ShowOrHideFocusAndClear();

  void Awake() override { instance = this; }
  void Start() override;

 private:
  int dayNumber = 0;
  Ref<GetLogRewardRepository> getLogRewardResponse;
  Ref<ClaimRepository> claimRepository;
};

}  // namespace wyldra
