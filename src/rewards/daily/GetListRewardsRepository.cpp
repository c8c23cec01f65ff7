/*
 * Loads the daily rewards and keeps the latest reply for the calendar to read. After a failure
 * that was told, closing the message starts one quiet load.
 */
#include "rewards/daily/GetListRewardsRepository.h"

#include "core/popups/ClaimStatusPopup.h"

namespace wyldra {

Routine GetListRewardsRepository::GetListRewards(bool untold) {
  const auto reply = co_await Get<RewardsGetListRespone>(Query(urlGetListRewards));
  const Ref<ClaimStatusPopup> popup = untold ? nullptr : claimStatusPopup;
  if (!reply.Check("GetListRewards", popup)) {
    if (!untold) ReloadAfterMessage();
    co_return;
  }
  // A refused list is shown as it came, and told.
  reponses = *reply;
  // A quiet load has no popup and stops here, so it cannot set up another reload.
  if (!reponses.IsError() || !popup) co_return;
  popup->OpenPopUp(reponses.desc);
  ReloadAfterMessage();
}

void GetListRewardsRepository::ReloadAfterMessage() {
  claimStatusPopup->ReloadWhenClosed(this, [list = Ref<GetListRewardsRepository>(this)] {
    if (list) list->StartRoutine(list->GetListRewards(true));
  });
}

}  // namespace wyldra
