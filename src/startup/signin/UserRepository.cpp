/*
 * Requests a guest login, stores what comes back, and lets CheckToken decide from the stored token
 * whether the player moves on. Start runs the same check, so a device that already holds a token
 * needs no login.
 */
#include "startup/signin/UserRepository.h"

#include "core/SceneNames.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/popups/ClaimStatusPopup.h"
#include "core/replies/AccountReplies.h"
#include "startup/signin/CheckToken.h"

namespace wyldra {

void UserRepository::Start() {
  checkToken = FindOn<CheckToken>(kGameManager);
  checkToken->CheckAccsessToken();
}

Routine UserRepository::GetAPIPlayNow() {
  const auto reply = co_await PostWithoutTokenCheck<AuthenticateCreatedUserGuest>(DeviceLoginQuery());
  if (!reply.Check("Guest login failed", claimStatusPopup)) co_return;

  const CreateUserGuestResult& account = reply->data.result;
  GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  prefs.SaveAccessToken(account.accessToken);
  prefs.SaveRefreshToken(account.refreshToken);
  // The record gets its own copy, since account only refers into the reply, which ends with this
  // routine.
  prefs.SaveUserInfo(std::make_shared<UserInforDto>(account.userInfor));
  // It reads the stored token, so it must come after SaveAccessToken.
  checkToken->CheckAccsessToken();
  // A refusal, or an answer that brings no token, leaves the player on this screen, and says so.
  if (!reply->IsOk()) {
    claimStatusPopup->OpenPopUp(reply->desc);
  } else if (account.accessToken.empty()) {
    claimStatusPopup->OpenPopUp(kServerError);
  }
}

}  // namespace wyldra
