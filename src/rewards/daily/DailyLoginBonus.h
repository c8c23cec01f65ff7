#pragma once

#include "core/helpers/Motion.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// Slides the daily rewards' second panel, which has no cells.
class DailyLoginBonus : public Component {
 public:
  static constexpr char kPanelName[] = "DailyRewardPopUp";

  void OpenDailyRewardsPopUp() { Motion::SlideIn(canvasDailyRewards); }
  void CloseDailyRewardsPopUp() { Motion::SlideOut(canvasDailyRewards, Motion::kOffBottom); }

  void Start() override { canvasDailyRewards = FindByName(kPanelName); }

 private:
  Ref<GameObject> canvasDailyRewards;
};

}  // namespace wyldra
