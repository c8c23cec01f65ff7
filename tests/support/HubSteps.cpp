/*
 * Brings a player to the hub and changes who holds the phone. Who the player is rests on a saved
 * access token and a device-id file, and RestartAs changes both before the game starts again. The
 * steps that hand the phone over return the identity that was there before, which HandPhoneBack
 * needs to restore that player.
 */
#include "support/HubSteps.h"

#include <filesystem>
#include <fstream>

#include "core/SceneNames.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/PetStorageRepository.h"
#include "platform/device/Device.h"
#include "rewards/events/EventRepository.h"

namespace wyldra::test {

void WaitForHub(TestPlayer& player) {
  player.WaitUntil(
      [&] {
        // Any code counts as an answer, a refusal too, so the wait ends once both requests have
        // been answered, not only when they succeed.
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

namespace {

// The token goes as well as the identity, or the game could carry on as the former player. An
// empty deviceId removes the file, which leaves the next start without a stored identity.
void RestartAs(TestPlayer& player, const std::string& deviceId) {
  GamePlayerPrefs::getInstant().ForgetAccessToken();
  const std::filesystem::path file = Device::DataPath("device-id");
  if (deviceId.empty()) {
    std::filesystem::remove(file);
  } else {
    std::ofstream(file) << deviceId << '\n';
  }
  player.Restart();
}

}  // namespace

PhoneHolder HandPhoneToNewcomer(TestPlayer& player) {
  // Read before RestartAs removes the file, or the former holder's identity would be lost.
  PhoneHolder before{Device::UniqueIdentifier()};
  RestartAs(player, "");
  return before;
}

PhoneHolder HandPhoneToNewGuest(TestPlayer& player) {
  PhoneHolder before = HandPhoneToNewcomer(player);
  SignInAsGuest(player);
  return before;
}

PhoneHolder HandPhoneToNewAccount(TestPlayer& player, const std::string& name) {
  // An account is the phone's: one registered on this identity would be the player before's own.
  PhoneHolder before = HandPhoneToNewcomer(player);
  player.TapWhenReady("RegisterButton");
  player.Wait(0.5f);
  player.Fill("userName", name);
  player.Fill("password", "a long secret");
  player.Tap("GetRegisterOnTheAppBTN");
  ReachHub(player);
  return before;
}

void HandPhoneBack(TestPlayer& player, const PhoneHolder& holder) {
  // The old token is not brought back; the guest sign-in finds the account by the restored
  // identity.
  RestartAs(player, holder.deviceId);
  SignInAsGuest(player);
}

}  // namespace wyldra::test
