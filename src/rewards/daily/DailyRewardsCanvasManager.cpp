#include "rewards/daily/DailyRewardsCanvasManager.h"

#include "core/helpers/Motion.h"
#include "rewards/daily/DailyButtonItem.h"
#include "rewards/daily/GetListRewardsRepository.h"
#include "rewards/daily/GetLogRewardRepository.h"

namespace wyldra {

void DailyRewardsCanvasManager::Start() {
  getLogRewardRepository = FindOn<GetLogRewardRepository>(GetLogRewardRepository::kObjectName);
}

void DailyRewardsCanvasManager::OpenDailyRewardsCanvas() {
  buttonOpenCanvas->SetActive(false);
  Motion::SlideIn(dailyRewardsCanvas);
  for (const AttendanceReward& reward : GetListRewardsRepository::instance->reponses.data) {
    Instantiate(rewardButton, content);
    DailyButtonItem::instance->Show(reward);
  }
  // A claim's lost reply, or another device, may have changed the log since it came.
  isOpen = true;
  askedOnDay = GetLogRewardRepository::DeviceDay();
  getLogRewardRepository->GetLogRewardForCalendar();
}

void DailyRewardsCanvasManager::Update() {
  if (!isOpen || askedOnDay == GetLogRewardRepository::DeviceDay()) return;
  askedOnDay = GetLogRewardRepository::DeviceDay();
  // Yesterday's log marks nothing now; the cells stay bare until today's comes, however slowly.
  for (GameObject* cell : content->Children()) {
    if (const Ref<DailyButtonItem> day = cell->Get<DailyButtonItem>()) day->ShowOrHideFocusAndClear();
  }
  getLogRewardRepository->GetLogRewardForCalendar();
}

void DailyRewardsCanvasManager::CloseDailyRewardsCanvas() {
  isOpen = false;
  buttonOpenCanvas->SetActive(true);
  Motion::SlideOut(dailyRewardsCanvas, Motion::kOffBottom);
  DestroyChildren(content);
}

}  // namespace wyldra
