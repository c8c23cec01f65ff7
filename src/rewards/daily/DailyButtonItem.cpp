/*
 * Shows one calendar day and claims its reward when tapped. Show stores the day number, and the
 * marks are then worked out from it and the shared log. They are redrawn whenever a log request
 * ends, and at set delays after a claim.
 */
#include "rewards/daily/DailyButtonItem.h"

#include "core/helpers/SpriteManager.h"
#include "platform/text/Culture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/daily/ClaimRepository.h"
#include "rewards/daily/GetLogRewardRepository.h"

namespace wyldra {
namespace {

/// After a claim, the cell looks this late for the refreshed log.
constexpr float kRecheckSeconds[] = {0.5f, 1, 1.5f, 2};

}  // namespace

// Draws no marks, but has to run before they are drawn: dayNumber starts at 0, for which StatusOf
// finds nothing.
void DailyButtonItem::Show(const AttendanceReward& reward) {
  dayNumber = reward.day;
  day->text = "Day " + std::to_string(reward.day);
  name->text = reward.itemName;
  id->text = std::to_string(reward.id);
  itemType->text = reward.itemType;
  coin->text = Culture::Real(reward.coin);
  coinType->text = reward.coinType;
  count->text = reward.claimType == "Coin" ? coin->text : std::to_string(reward.quanlity);
  // The loop runs to the end, so the last match wins; without a match the icon stays as it was.
  for (const SpriteRef& sprite : SpriteManager::Instance->itemSprites) {
    if (sprite->name == reward.itemName || sprite->name == reward.coinType) itemIcon->sprite = sprite;
  }
}

void DailyButtonItem::Start() {
  getLogRewardResponse = FindOn<GetLogRewardRepository>(GetLogRewardRepository::kObjectName);
  claimRepository = Object().Get<ClaimRepository>();
  getLogRewardResponse->onLogEnded.Add(this, &DailyButtonItem::ShowOrHideFocusAndClear);
  // The log may have arrived before this cell subscribed, so the marks are drawn once without
  // waiting for the event.
  ShowOrHideFocusAndClear();
}

void DailyButtonItem::ShowOrHideFocusAndClear() {
  // Without a status both comparisons are false, which hides the missed and claimed marks.
  const std::optional<DayStatus> status = GetLogRewardRepository::StatusOf(dayNumber);
  missImg->SetActive(status == DayStatus::Missed);
  clear->SetActive(status == DayStatus::Claimed);
  const bool isToday = GetLogRewardRepository::IsToday(dayNumber);
  blockImg->SetActive(!isToday);
  focus->SetActive(isToday);
}

void DailyButtonItem::ReceiveItem() {
  // The log of an earlier day marks nothing; the tap asks for today's.
  if (!GetLogRewardRepository::IsCurrent()) return getLogRewardResponse->GetLogRewardForCalendar();
  if (GetLogRewardRepository::StatusOf(dayNumber) != DayStatus::Open) return;
  claimRepository->Claim();
  for (const float seconds : kRecheckSeconds) Invoke(&DailyButtonItem::ShowOrHideFocusAndClear, seconds);
}

}  // namespace wyldra
