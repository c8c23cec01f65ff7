#pragma once

#include "core/records/AttendanceReward.h"
#include "platform/scene/Component.h"

namespace wyldra {

class ClaimRepository;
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
  /// Shows the mark that the log calls for. It never hides one.
  void ShowOrHideFocusAndClear();

  void Awake() override { instance = this; }
  void Start() override;

 private:
  int dayNumber = 0;
  Ref<ClaimRepository> claimRepository;
};

}  // namespace wyldra
