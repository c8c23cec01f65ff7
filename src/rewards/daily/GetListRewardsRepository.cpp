#include "rewards/daily/GetListRewardsRepository.h"

#include "core/popups/ClaimStatusPopup.h"

namespace wyldra {

Routine GetListRewardsRepository::GetListRewards() {
  const auto reply = co_await Get<RewardsGetListRespone>(Query(urlGetListRewards));
  if (!reply.Check("GetListRewards", claimStatusPopup)) co_return;
  reponses = *reply;
  if (reponses.IsError()) claimStatusPopup->OpenPopUp(kServerError);
}

}  // namespace wyldra
