/*
 * Loads the achievement list and keeps the latest reply. A load that told the player of a failure
 * asks again after the message is closed. That second load is quiet and arranges no further one,
 * so a lasting failure does not loop.
 */
#include "rewards/achievements/AchievementRepository.h"

#include "core/popups/ClaimStatusPopup.h"

namespace wyldra {

Routine AchievementRepository::GetAchievementList(bool untold) {
  const auto reply = co_await Get<AchievementRespone>(Query(urlAchievement));
  const Ref<ClaimStatusPopup> popup = untold ? nullptr : claimStatusPopup;
  if (!reply.Check("GetAchievement", popup)) {
    if (!untold) ReloadAfterMessage();
    co_return;
  }
  // A refused list is shown as it came, and told.
  respone = *reply;
  if (!respone.IsError() || !popup) co_return;
  popup->OpenPopUp(respone.desc);
  ReloadAfterMessage();
}

void AchievementRepository::ReloadAfterMessage() {
  claimStatusPopup->ReloadWhenClosed(this, [list = Ref<AchievementRepository>(this)] {
    if (list) list->GetAchievementQuietly();
  });
}

}  // namespace wyldra
