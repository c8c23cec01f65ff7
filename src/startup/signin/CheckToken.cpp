/*
 * Switches between the sign-in controls and the checking canvas, and loads the loading scene when
 * a token is stored. UserRepository repeats the check after a guest login.
 */
#include "startup/signin/CheckToken.h"

#include "core/SceneNames.h"
#include "core/player/GamePlayerPrefs.h"
#include "platform/Log.h"
#include "platform/scene/Scenes.h"

namespace wyldra {

void CheckToken::Start() {
  isChecking = true;
  ShowSignIn(false);
}

void CheckToken::Update() {
  // The check clears the flag, so Update makes it at most once.
  if (isChecking) CheckAccsessToken();
}

void CheckToken::CheckAccsessToken() {
  const bool hasToken = !GamePlayerPrefs::getInstant().GetAccessToken().empty();
  ShowSignIn(!hasToken);
  isChecking = false;
  if (hasToken) {
    Scenes::Load(kLoadingScene);
  } else {
    Log::Info("accessToken Null");
  }
}

void CheckToken::ShowSignIn(bool shown) {
  playNow->SetActive(shown);
  canvasCheck->SetActive(!shown);
}

}  // namespace wyldra
