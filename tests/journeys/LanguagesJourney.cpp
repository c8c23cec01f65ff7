#include <functional>
#include <string>
#include <vector>

#include "platform/text/Localization.h"
#include "support/BattleSteps.h"
#include "support/CatchSteps.h"
#include "support/CollectionSteps.h"
#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/PlaySteps.h"
#include "support/ShopSteps.h"
#include "support/TrapSteps.h"

namespace wyldra::test {
namespace {

// A screen, the way to it from where the one before it left the player, and the way back.
struct Screen {
  const char* name;
  std::function<void(TestPlayer&)> open;
  std::function<void(TestPlayer&)> close = [](TestPlayer&) {};
};

std::function<void(TestPlayer&)> Taps(std::vector<std::string> names, float seconds = 1) {
  return [names = std::move(names), seconds](TestPlayer& player) {
    for (const std::string& name : names) {
      player.TapWhenReady(name);
      player.Wait(seconds);
    }
  };
}

class Languages : public Journey {
 protected:
  /// Every text on screen, in every language, fits its box and the control that it names.
  void ExpectEveryLabelFits(const std::string& screen) {
    const int chosen = Localization::SelectedIndex();
    for (int language = 0; language < std::ssize(Localization::AvailableLocales()); ++language) {
      Localization::Select(language);
      player.Frame();
      EXPECT_THAT(player.Audit(), testing::IsEmpty())
          << screen << " in " << Localization::AvailableLocales()[language].code;
    }
    Localization::Select(chosen);
    player.Frame();
  }
};

TEST_F(Languages, EveryLabelFitsItsControlOnEveryMainScreen) {
  StartWithPets(*this, 4);
  const auto enterHub = [](TestPlayer& p) {
    p.TapWhenReady("PlayNowButton");
    WaitForHub(p);
  };
  const Screen kScreens[] = {
      {"the sign-in screen", [](TestPlayer&) {}},
      {"the registration form", Taps({"RegisterButton"}), Taps({"CloseRegister"})},
      {"the event of the day", enterHub, CloseEventOfTheDay},
      {"the hub", [](TestPlayer&) {}},
      {"the storage", OpenStorage, CloseStorage},
      {"the pet popup", [](TestPlayer& p) { OpenStorage(p), OpenPet(p, 0); }},
      {"the pet's level-up question", AskToLevelUp,
       [](TestPlayer& p) { Decline(p), Taps({"ClosePetInformationPopUp"})(p), CloseStorage(p); }},
      {"the item shop", Taps({"OpenItemShopCanvas"})},
      {"an offer", [](TestPlayer& p) { OpenOffer(p, "Apple"); },
       Taps({"CloseShopItemInformationPopUp", "CloseItemShopCanvas"})},
      {"the coin shop", Taps({"OpenIAPcanvas"})},
      {"the message that there is no network",
       [](TestPlayer& p) {
         p.SetOffline(true);
         Taps({"ShowRewardedAd"})(p);
       },
       [](TestPlayer& p) {
         Taps({"ClosePopUp", "CloseIAPcanvas"})(p);
         p.SetOffline(false);
       }},
      {"the bag", OpenBag, Taps({"CloseInventoryCanvas"})},
      {"the settings", Taps({"OpenSettingsCanvas"}), Taps({"CloseSettingsCanvas"})},
      {"the profile", Taps({"OpenUserProfilePopUp"}), Taps({"CloseUserProfilePopUp"})},
      {"the leaderboard", Taps({"OpenLeaderboardPopUp"}), Taps({"CloseLeaderboardPopUp"})},
      {"the daily rewards", Taps({"OpenDailyRewardsCanvas"}), Taps({"CloseDailyRewardsCanvas"})},
      {"the achievements", Taps({"OpenAchievementCanvas"}), Taps({"CloseAchievementCanvas"})},
      {"the gift code", Taps({"OpenGiftcodePopup"}), Taps({"CloseGiftcodePopUp"})},
      {"the play scene", EnterPlayScene},
      {"the play scene's pet panel", Taps({"OpenInforPopUp"}),
       Taps({"CloseInforPopUp", "BackToMainByButtonExit"})},
      {"the trap scene", [](TestPlayer& p) { WaitForHub(p), EnterTrapScene(p); }, Taps({"GoToLoadingScene"})},
      {"the catch scene", [](TestPlayer& p) { WaitForHub(p), EnterCatchScene(p); }, LeaveCatchScene},
      {"the tournaments", [](TestPlayer& p) { WaitForHub(p), ReachTournaments(p); }},
      {"the team picker", [](TestPlayer& p) { PickTeam(p, Tournament::Power); }},
      {"the battle",
       [](TestPlayer& p) {
         p.Tap("CreateBattle");
         WaitForMatch(p);
         SendPet(p);
         p.Wait(1);
       }},
      {"the way out of a battle", Taps({"OpenPopupConfirmOutGame"}), Taps({"ClosePopupConfirmOutGame"})},
      {"the end of a battle", PlayMatch},
      {"the battle's rewards", OpenReward},
  };
  for (const Screen& screen : kScreens) {
    screen.open(player);
    ExpectEveryLabelFits(screen.name);
    screen.close(player);
  }
}

}  // namespace
}  // namespace wyldra::test
