#include "rewards/daily/ClaimRepository.h"

#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "rewards/daily/GetLogRewardRepository.h"

namespace wyldra {

void ClaimRepository::Start() {
  getLogRewardRepository = FindOn<GetLogRewardRepository>(GetLogRewardRepository::kObjectName);
  claimStatusPopup = FindOn<ClaimStatusPopup>("ClaimStatusPopUp");
}

Routine ClaimRepository::PostClaim() {
  const auto reply = co_await Post<ClaimResponse>(Query(urlClaim));
  if (!reply.Check("Claim")) co_return;
  reponses = *reply;
  if (!reponses.IsOk()) co_return claimStatusPopup->OpenPopUp(reponses.desc);

  getLogRewardRepository->GetLogRewardWhenClaim();
  UserInforRepository::Instance->GetUserInformation();
  claimStatusPopup->OpenLocalized("Your gift is already in inventory!!");
  onGranted.Raise();
}

}  // namespace wyldra
