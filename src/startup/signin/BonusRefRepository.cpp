#include "startup/signin/BonusRefRepository.h"

#include "core/SceneNames.h"
#include "core/Texts.h"
#include "platform/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/InputField.h"
#include "startup/signin/BonusRefChecking.h"
#include "startup/signin/RegisterOnTheAppRepository.h"

namespace wyldra {

namespace {
constexpr char urlBonusRef[] = "/UserInfor/BonusRef";
}

namespace {

/// What the hub tells of a claim that brought no bonus: the server's reason, or the words that fit the failure.
std::string FailureOf(const Outcome<BonusRefReponse>& reply) {
  if (!reply) return reply.FailureMessage();
  if (reply->IsOk()) return "";
  const bool isBlank = reply->desc.find_first_not_of(" \t\r\n") == std::string::npos;
  return reply->IsError() && !isBlank ? reply->desc : kServerError;
}

}  // namespace

Routine BonusRefRepository::BonusRefAPI() {
  const std::string code = onTheAppRepository->refCode->text;
  const auto reply = co_await Post<BonusRefReponse>(Query(urlBonusRef).AddEscaped("refCode", code));
  const Ref<BonusRefChecking> flag = FindByType<BonusRefChecking>();
  if (reply.Check("error")) {
    *reponse = *reply;
    Log::Info(reply->code);
    if (reply->IsOk() && flag) flag->refCode = true;
    if (reply->IsError()) Log::Info(reply->desc);
  }
  // The account exists by now, so the player goes on to the game whatever became of the claim. Without a
  // code there was no gift to claim, and so nothing to tell.
  if (flag && !code.empty()) flag->claimFailure = FailureOf(reply);
  Scenes::Load(kLoadingScene);
}

}  // namespace wyldra
