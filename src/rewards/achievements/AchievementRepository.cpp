#include "rewards/achievements/AchievementRepository.h"

#include "core/popups/ClaimStatusPopup.h"

namespace wyldra {

Routine AchievementRepository::GetAchievementList(bool untold) {
  const auto reply = co_await Get<AchievementRespone>(Query(urlAchievement));
  const Ref<ClaimStatusPopup> popup = untold ? nullptr : claimStatusPopup;
  if (!reply.CheckAccepted("GetAchievement", popup)) {
    if (!untold) ReloadAfterMessage();
    co_return;
  }
  respone = *reply;
}

void AchievementRepository::ReloadAfterMessage() {
  claimStatusPopup->ReloadWhenClosed([list = Ref<AchievementRepository>(this)] {
    if (list) list->StartRoutine(list->GetAchievementList(true));
  });
}

}  // namespace wyldra
