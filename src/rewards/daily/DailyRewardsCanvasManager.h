#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// The calendar panel. Its cells exist while it is open.
class DailyRewardsCanvasManager : public Component {
 public:
  Ref<GameObject> dailyRewardsCanvas, content, buttonOpenCanvas;
  /// A cell, with a DailyButtonItem and a ClaimRepository.
  Template rewardButton;

  void OpenDailyRewardsCanvas();
  void CloseDailyRewardsCanvas();
};

}  // namespace wyldra
