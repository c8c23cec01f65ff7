/*
 * Gives the player and the pets very long names on the server, then visits the places that show
 * them and checks that the whole name is there. Each test runs one word of many letters and one of
 * 255 wide ones through the same screens. A new name reaches the screens after the game has loaded
 * its data again, so each round passes through the loading scene before it looks.
 */
#include "core/SceneNames.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Localization.h"
#include "support/BattleSteps.h"
#include "support/CollectionSteps.h"
#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/PlaySteps.h"

namespace wyldra::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// One word that takes more than a line wherever a name shows, and the longest name that the server takes.
const std::string kLongWord = "Bartholomewthemagnificent";
// A count and a character in parentheses: 255 times the letter, the widest case for a box.
const std::string kLongest(255, 'W');

class Names : public Journey {
 protected:
  /// Gives every pet and the player that name, on the server.
  void NameEverything(const std::string& name) {
    // Names go into the address as they are, so they must consist of characters that need no
    // escaping there. The player has two names, the user name and the full name, and both are set.
    const nlohmann::json pets = player.AskServer("/Pets/GetListPetOfUser")["data"];
    for (const nlohmann::json& pet : pets) {
      const std::string id = std::to_string(pet["id"].get<int>());
      player.AskServer("/Pets/GiveNameForPet?petUserId=" + id + "&petName=" + name, "POST");
    }
    player.AskServer("/UserInfor/UpdateUserName?userName=" + name, "PUT");
    player.AskServer("/Authenticate/UpdateProfile?fullName=" + name, "POST");
  }

  /// In every language: the name shows whole. Where its box is too small for it even at the smallest size,
  /// it may be smaller still, and that is all that the audit may find.
  void ExpectWhole(const std::string& name, const std::string& where, std::size_t count) {
    // The language is put back at the end, because the caller goes on with its taps and the count
    // below is taken in it.
    const int english = Localization::SelectedIndex();
    // The signed size lets the index run down past 0 and end the loop.
    for (int language = std::ssize(Localization::AvailableLocales()) - 1; language >= 0; --language) {
      Localization::Select(language);
      player.Frame();
      for (const std::string& finding : player.Audit()) {
        EXPECT_THAT(finding, AllOf(HasSubstr("\"" + name + "\" is only "), testing::EndsWith(" px")))
            << where << " in language " << language;
      }
    }
    Localization::Select(english);
    player.Frame();
    // An exact number of texts equal to the name: a shortened one or a missing label lowers it, a
    // stray panel raises it.
    EXPECT_EQ(std::ranges::count(player.Texts(), name), count) << where;
  }
};

TEST_F(Names, ALongNameIsShownWholeInTheHubItsPanelsAndThePlayScene) {
  StartWithPets(*this, 3);
  SignInAsGuest(player);
  for (const std::string& name : {kLongWord, kLongest}) {
    NameEverything(name);
    Scenes::Load(kLoadingScene);
    ReachHub(player);
    ExpectWhole(name, "the top bar and the pedestal", 2);
    OpenStorage(player);
    ExpectWhole(name, "the storage list", 3);
    OpenPet(player, 0);
    ExpectWhole(name, "the pet's name field", 1);
    player.Tap("ClosePetInformationPopUp");
    CloseStorage(player);
    player.Wait(1);
    player.Tap("OpenUserProfilePopUp");
    player.Wait(1);
    ExpectWhole(name, "the profile", 2);
    player.Tap("CloseUserProfilePopUp");
    player.Wait(1);
    player.Tap("OpenAchievementCanvas");
    player.Wait(1);
    ExpectWhole(name, "the achievements", 1);
    player.Tap("CloseAchievementCanvas");
    player.Wait(1);
  }
  // Follows the loop, so the pet still carries the last name given, the longest.
  EnterPlayScene(player);
  player.TapWhenReady("OpenInforPopUp");
  player.Wait(1);
  ExpectWhole(kLongest, "the play scene's pet panel", 1);
}

TEST_F(Names, ALongNameIsShownWholeInTheTeamPickerOnTheButtonsAndOnTheCard) {
  ReachTournamentsWithATeam(*this);
  for (const std::string& name : {kLongWord, kLongest}) {
    NameEverything(name);
    // Leaves the tournaments for the hub and returns, so that the picker is filled with the names
    // just set.
    player.TapWhenReady("GoToLoadingScene");
    player.WaitForScene(kMainScene);
    ReachTournaments(player);
    player.TapWhenReady("SelectTournament");
    player.Wait(1);
    ExpectWhole(name, "the list", 4);
    for (int pick = 0; pick < 3; ++pick) player.TapWhenReady("SelectBattlePet");
    ExpectWhole(name, "the slots", 4);
    player.Tap("CreateBattle");
    player.WaitForText("Get ready!");
    player.Wait(0.5f);
    ExpectWhole(name, "the starting popup", 1);
    WaitForMatch(player);
    SendPet(player);
    player.Wait(1);
    ExpectWhole(name, "the card", 1);
    // Quitting the battle brings back the button to the loading scene, with which the next round
    // begins.
    player.TapWhenReady("OpenPopupConfirmOutGame");
    player.TapWhenReady("QuitBattle");
    player.Wait(1);
  }
}

}  // namespace
}  // namespace wyldra::test
