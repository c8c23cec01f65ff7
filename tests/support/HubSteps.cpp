#include "support/HubSteps.h"

#include "core/SceneNames.h"
#include "core/player/PetStorageRepository.h"
#include "rewards/events/EventRepository.h"

namespace wyldra::test {

void WaitForHub(TestPlayer& player) {
  player.WaitUntil(
      [&] {
        return player.Scene() == kMainScene && !PetStorageRepository::Instance->response.code.empty() &&
               !EventRepository::Instance->responses.code.empty();
      },
      TestPlayer::kUsualTimeoutSeconds, "the hub with its pets and events");
  player.Wait(0.5f);
}

void CloseEventOfTheDay(TestPlayer& player) {
  if (!player.CanTap("CloseEventPopUp")) return;
  player.Tap("CloseEventPopUp");
  player.Wait(0.7f);
}

void ReachHub(TestPlayer& player) {
  WaitForHub(player);
  CloseEventOfTheDay(player);
}

void SignInAsGuest(TestPlayer& player) {
  player.TapWhenReady("PlayNowButton");
  ReachHub(player);
}

}  // namespace wyldra::test
