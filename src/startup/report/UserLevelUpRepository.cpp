/*
 * Asks the server for a level-up and shows the level paid. The request runs on UserLevelUpCourier,
 * which outlives the hub, and its reply goes to whichever hub is there when it arrives. A paid
 * level is also kept by the courier, so that a later hub can show it through HandOver.
 */
#include "startup/report/UserLevelUpRepository.h"

#include "collection/UserLevelUpPopup.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"

namespace wyldra {

namespace {
constexpr char urlUserLevelUp[] = "/UserInfor/UserLevelUp";
constexpr float kCheckDelaySeconds = 5;
}  // namespace

void UserLevelUpRepository::Start() {
  StartRoutine(ShowKeptOnceThePlayerIsKnown());
  Invoke(&UserLevelUpRepository::CheckUserLevelUp, kCheckDelaySeconds);
}

Routine UserLevelUpRepository::ShowKeptOnceThePlayerIsKnown() {
  co_await WaitUntil([] { return GamePlayerPrefs::getInstant().IsPlayerConfirmed(); });
  UserLevelUpCourier::Find().HandOver(*this);
}

void UserLevelUpRepository::CheckUserLevelUp() {
  const UserInforDto& player = *UserInforRepository::Instance->userInfor;
  // The first test matters for a record still at zero, where 0 >= 0 would ask for a level. With
  // 120 experience and 100 needed, the request is sent.
  if (player.experience > 0 && player.experience >= player.experienceLevelUp) UserLevelUpAPI();
}

void UserLevelUpRepository::UserLevelUpAPI() { UserLevelUpCourier::Find().Send(); }

void UserLevelUpRepository::Receive(const Outcome<UserLevelUpResponse>& reply) {
  // Show reloads the record itself on success, so the reload below serves the other replies.
  if (reply.Accepted("error", claimStatusPopup)) return Show(*reply);
  if (reply) reponses = *reply;
  // The server may have paid the level though its reply went astray, so the record is read again.
  UserInforRepository::Instance->GetUserInformation();
}

Routine UserLevelUpRepository::GetUserLevelUp() {
  UserLevelUpCourier& courier = UserLevelUpCourier::Find();
  // Set before the wait, so that Send starts no second request until this reply is in.
  courier.onItsWay = true;
  const auto reply = co_await courier.Get<UserLevelUpResponse>(Query(urlUserLevelUp));
  courier.onItsWay = false;
  // Kept before any hub is told, so the level is not lost if there is no hub or it goes before the
  // player collects.
  if (reply && reply->IsOk()) courier.uncollected.Keep(*reply);
  // Between hubs there is no one to tell of a failure, and the next hub reloads what the server holds.
  if (const Ref<UserLevelUpRepository> hub = instance) hub->Receive(reply);
}

void UserLevelUpRepository::Show(const UserLevelUpResponse& reply) {
  reponses = reply;
  if (!reponses.IsOk()) return;
  UserInforRepository::Instance->GetUserInformation();
  userLevelUpPopup->OpenUserLevelUpPopup();
}

UserLevelUpCourier& UserLevelUpCourier::Find() {
  return FindKeeper<UserLevelUpCourier>("UserLevelUpCourier");
}

void UserLevelUpCourier::Send() {
  // Started on the courier, not on the hub, so a change of scene does not end the wait for the
  // reply.
  if (!onItsWay) StartRoutine(UserLevelUpRepository::GetUserLevelUp());
}

void UserLevelUpCourier::HandOver(UserLevelUpRepository& hub) {
  if (const std::optional<UserLevelUpResponse> level = uncollected.Newest()) hub.Show(*level);
}

}  // namespace wyldra
