#include "rewards/achievements/AchievementRepository.h"

#include "core/popups/ClaimStatusPopup.h"

namespace wyldra {

Routine AchievementRepository::GetAchievementList() {
  const auto reply = co_await Get<AchievementRespone>(Query(urlAchievement));
  if (!reply.Check("GetAchievement", claimStatusPopup)) co_return;
  respone = *reply;
  if (respone.IsError()) claimStatusPopup->OpenPopUp(kServerError);
}

}  // namespace wyldra
