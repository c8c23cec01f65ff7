#include "support/HubSteps.h"

#include "core/SceneNames.h"
#include "core/player/PetStorageRepository.h"

namespace wyldra::test {

void ReachHub(TestPlayer& player) {
  player.WaitUntil(
      [&] { return player.Scene() == kMainScene && !PetStorageRepository::Instance->response.code.empty(); },
      TestPlayer::kUsualTimeoutSeconds, "the hub with its pets");
  player.Wait(0.5f);
}

void SignInAsGuest(TestPlayer& player) {
  player.TapWhenReady("PlayNowButton");
  ReachHub(player);
}

}  // namespace wyldra::test
