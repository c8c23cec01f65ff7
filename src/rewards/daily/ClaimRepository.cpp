#include "rewards/daily/ClaimRepository.h"

#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "rewards/RequestFailure.h"
#include "rewards/daily/GetLogRewardRepository.h"

namespace wyldra {

void ClaimRepository::Start() {
  getLogRewardRepository = FindOn<GetLogRewardRepository>(GetLogRewardRepository::kObjectName);
  claimStatusPopup = FindOn<ClaimStatusPopup>(ClaimStatusPopup::kObjectName);
}

void ClaimRepository::Claim() {
  if (!onItsWay) StartRoutine(PostClaim());
}

Routine ClaimRepository::PostClaim() {
  onItsWay = true;
  const auto reply = co_await Post<ClaimResponse>(Query(urlClaim));
  onItsWay = false;
  if (!reply) {
    TellRequestFailure(reply, "Claim", *claimStatusPopup);
    // The server may have granted the gift and lost only its reply.
    getLogRewardRepository->GetLogRewardWhenClaim();
    UserInforRepository::Instance->GetUserInformationQuietly();
    co_return;
  }
  reponses = *reply;
  if (!reponses.IsOk()) {
    claimStatusPopup->OpenPopUp(reponses.desc);
    // A refusal such as "already claimed" says that the log held is out of date.
    getLogRewardRepository->GetLogRewardWhenClaim();
    co_return;
  }

  getLogRewardRepository->GetLogRewardWhenClaim();
  UserInforRepository::Instance->GetUserInformation();
  claimStatusPopup->OpenLocalized("Your gift is already in inventory!!");
  onGranted.Raise();
}

}  // namespace wyldra
