#include "startup/report/UserLevelUpRepository.h"

#include "collection/UserLevelUpPopup.h"
#include "core/player/UserInforRepository.h"

namespace wyldra {

namespace {
constexpr char urlUserLevelUp[] = "/UserInfor/UserLevelUp";
constexpr float kCheckDelaySeconds = 5;
}  // namespace

void UserLevelUpRepository::Start() { Invoke(&UserLevelUpRepository::CheckUserLevelUp, kCheckDelaySeconds); }

void UserLevelUpRepository::CheckUserLevelUp() {
  const UserInforDto& player = *UserInforRepository::Instance->userInfor;
  if (player.experience > 0 && player.experience >= player.experienceLevelUp) UserLevelUpAPI();
}

Routine UserLevelUpRepository::GetUserLevelUp() {
  const auto reply = co_await Get<UserLevelUpResponse>(Query(urlUserLevelUp));
  if (!reply.Check("error", claimStatusPopup)) co_return;
  reponses = *reply;
  if (!reponses.IsOk()) co_return;
  UserInforRepository::Instance->GetUserInformation();
  userLevelUpPopup->OpenUserLevelUpPopup();
}

}  // namespace wyldra
