#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace wyldra {

class GetLogRewardRepository;

/// The calendar panel. Its cells exist while it is open, and show the log that the panel asks for as it
/// opens, and again when the day turns over under it.
class DailyRewardsCanvasManager : public Component {
 public:
  Ref<GameObject> dailyRewardsCanvas, content, buttonOpenCanvas;
  /// A cell, with a DailyButtonItem and a ClaimRepository.
  Template rewardButton;

  void OpenDailyRewardsCanvas();
  void CloseDailyRewardsCanvas();

  void Start() override;
  void Update() override;

 private:
  Ref<GetLogRewardRepository> getLogRewardRepository;
  bool isOpen = false;
  /// The day whose log the open panel last asked for.
  std::int64_t askedOnDay = 0;
};

}  // namespace wyldra
