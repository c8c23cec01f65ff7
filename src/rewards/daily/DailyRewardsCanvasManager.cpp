#include "rewards/daily/DailyRewardsCanvasManager.h"

#include "core/helpers/Motion.h"
#include "rewards/daily/DailyButtonItem.h"
#include "rewards/daily/GetListRewardsRepository.h"

namespace wyldra {

void DailyRewardsCanvasManager::OpenDailyRewardsCanvas() {
  buttonOpenCanvas->SetActive(false);
  Motion::SlideIn(dailyRewardsCanvas);
  for (const AttendanceReward& reward : GetListRewardsRepository::instance->reponses.data) {
    Instantiate(rewardButton, content);
    DailyButtonItem::instance->Show(reward);
  }
}

void DailyRewardsCanvasManager::CloseDailyRewardsCanvas() {
  buttonOpenCanvas->SetActive(true);
  Motion::SlideOut(dailyRewardsCanvas, Motion::kOffBottom);
  DestroyChildren(content);
}

}  // namespace wyldra
