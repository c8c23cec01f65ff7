#include "startup/signin/BonusRefRepository.h"

#include "core/SceneNames.h"
#include "platform/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/InputField.h"
#include "startup/signin/BonusRefChecking.h"
#include "startup/signin/RegisterOnTheAppRepository.h"

namespace wyldra {

namespace {
constexpr char urlBonusRef[] = "/UserInfor/BonusRef";
}

Routine BonusRefRepository::BonusRefAPI() {
  const auto reply = co_await Post<BonusRefReponse>(
      Query(urlBonusRef).AddEscaped("refCode", onTheAppRepository->refCode->text));
  const Ref<BonusRefChecking> flag = FindByType<BonusRefChecking>();
  if (reply.Check("error")) {
    *reponse = *reply;
    Log::Info(reply->code);
    if (reply->IsOk() && flag) flag->refCode = true;
    if (reply->IsError()) Log::Info(reply->desc);
  }
  // The account exists by now, so the player goes on to the game whatever became of the claim.
  const bool answered = reply && (reply->IsOk() || reply->IsError());
  if (!answered && flag) flag->claimFailed = true;
  Scenes::Load(kLoadingScene);
}

}  // namespace wyldra
