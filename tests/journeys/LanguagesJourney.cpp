/*
 * Walks one player through the game's main screens in each language and audits the labels of every
 * screen on the way. The walk is a table of screens, each with a way in and a way out, run in
 * order by a single loop. A row starts where the row before it left the player, so the rows can't
 * be reordered or dropped alone. The language is the test's parameter, an index that is both saved
 * as the setting and used to name the test.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/player/GamePlayerPrefs.h"
#include "platform/text/Localization.h"
#include "play/PlayNames.h"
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
  // Does nothing unless given, which leaves the screen open for the next row: the pet popup stays
  // up so that the level-up question can be asked on it.
  std::function<void(TestPlayer&)> close = [](TestPlayer&) {};
};

// Makes a step that taps the names in turn and waits after each, so that a panel has time to open
// or close before the next tap or the audit. The names are moved into the step because it runs
// long after this call.
std::function<void(TestPlayer&)> Taps(std::vector<std::string> names, float seconds = 1) {
  return [names = std::move(names), seconds](TestPlayer& player) {
    for (const std::string& name : names) {
      player.TapWhenReady(name);
      player.Wait(seconds);
    }
  };
}

// In the order of the language setting.
constexpr const char* kLanguages[] = {"en", "fr", "de", "it", "es", "nl", "ko"};

// In each language, as a player who has chosen it plays.
class Languages : public Journey, public testing::WithParamInterface<int> {};

TEST_P(Languages, EveryLabelFitsItsBoxAndItsControlOnEveryMainScreen) {
  // The index means the same language in both lists only while their order agrees. A mismatch
  // would test one language under the name of another, so the test stops.
  ASSERT_EQ(Localization::AvailableLocales()[GetParam()].code, kLanguages[GetParam()]);
  StartWithPets(*this, 4);
  // Saved before the restart, so that the new start comes up in this language from the sign-in
  // screen on.
  GamePlayerPrefs::getInstant().SaveLanguage(GetParam());
  player.Restart();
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
         // The network goes before the tap, since the tap is what brings up the message. It comes
         // back in the closing step, as later screens need the server.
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
      {"the food list", Taps({PlayObject::kFoodButton}), Taps({PlayObject::kFoodButton})},
      {"the toys", Taps({PlayObject::kToyButton}), Taps({PlayObject::kToyButton})},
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
    // A finding is reported with the screen's name and the walk goes on, so one run lists the
    // faults of all the screens it reaches.
    EXPECT_THAT(player.Audit(), testing::IsEmpty()) << screen.name;
    screen.close(player);
  }
}

// One test for each entry of the list, indices 0 to 6, named by the language code.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, Languages, testing::Range(0, static_cast<int>(std::size(kLanguages))),
                         [](const testing::TestParamInfo<int>& info) { return kLanguages[info.param]; });

}  // namespace
}  // namespace wyldra::test
