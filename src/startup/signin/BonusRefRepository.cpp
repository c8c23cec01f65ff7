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
  if (!reply.Check("error")) co_return;

  *reponse = *reply;
  Log::Info(reply->code);
  if (reply->IsOk()) {
    if (const auto flag = FindByType<BonusRefChecking>()) flag->refCode = true;
  } else if (reply->IsError()) {
    Log::Info(reply->desc);
  } else {
    co_return;
  }
  Scenes::Load(kLoadingScene);
}

}  // namespace wyldra
