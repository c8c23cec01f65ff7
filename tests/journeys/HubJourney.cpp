/*
 * Follows the hub's own data through reloads: how often they are sent, which reply wins when two
 * overlap, and what the wallet displays show afterwards. Most checks put what the game holds or
 * shows beside what the server answers to a direct question, so they need no fixed figures.
 * Requests are counted as a difference from a number taken just before the step under test. The
 * fixture builds both sides of the wallet comparison as lists of the same form, which the later
 * tests share.
 */
#include "core/SceneNames.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/ItemRepository.h"
#include "core/player/PetStorageRepository.h"
#include "core/player/UserInforRepository.h"
#include "platform/text/Culture.h"
#include "platform/ui/Text.h"
#include "support/BattleSteps.h"
#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/TrapSteps.h"

namespace wyldra::test {
namespace {

using testing::SizeIs;

class HubJourney : public Journey {
 protected:
  /// What every wallet display of the scene shows.
  std::vector<std::string> WalletTexts() {
    // Gold labels come first and diamond labels second, the same order as in ServersWallet,
    // because the two lists are compared element by element.
    std::vector<std::string> texts;
    for (const auto& label : UserInforRepository::Instance->gold) texts.push_back("gold " + label->text);
    for (const auto& label : UserInforRepository::Instance->diamond)
      texts.push_back("diamonds " + label->text);
    return texts;
  }

  /// What each of them should show: the server's figures.
  std::vector<std::string> ServersWallet() {
    // Asked once, then repeated for each label on show, so two gold labels and one diamond label
    // give three entries. A label that lags behind the others therefore breaks the comparison.
    const nlohmann::json record = player.AskServer("/UserInfor/UserInfor")["data"];
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < UserInforRepository::Instance->gold.size(); ++i)
      texts.push_back("gold " + Culture::Grouped(record["gold"].get<double>()));
    for (std::size_t i = 0; i < UserInforRepository::Instance->diamond.size(); ++i)
      texts.push_back("diamonds " + Culture::Grouped(record["diamond"].get<double>()));
    return texts;
  }
};

TEST_F(HubJourney, ASettingsScreenLeftWithoutAChoiceLeavesTheNextVisitToStartOnce) {
  SignInAsGuest(player);
  const std::pair<const char*, std::function<void()>> ways[] = {{"closed, and back from the background",
                                                                 [&] {
                                                                   player.TapWhenReady("CloseSettingsCanvas");
                                                                   player.Wait(1);
                                                                   player.Pause();
                                                                   player.Resume();
                                                                   player.WaitForScene(kLoadingScene);
                                                                 }},
                                                                {"left for the race track", [&] {
                                                                   player.TapWhenReady("GotoPetRacingScnene");
                                                                   player.WaitForScene("RacingScene");
                                                                   player.TapWhenReady("GoToLoadingScene");
                                                                 }}};
  // Both ways out run in one session, so the second also starts from whatever the first left
  // behind.
  for (const auto& [way, leave] : ways) {
    SCOPED_TRACE(way);
    player.TapWhenReady("OpenSettingsCanvas");
    player.Wait(1);
    leave();
    const char* startUp[] = {"/UserInfor/UserInfor", "/Game/StartGame", "/Pets/GetListPetOfUser"};
    // Counted after the settings screen has been left and before the hub is reached, so that
    // earlier requests don't enter the sum.
    std::vector<std::size_t> before;
    for (const char* request : startUp) before.push_back(player.Network().Sent(request).size());
    ReachHub(player);
    // Leaves time for a second start to send its requests, which would make the difference two
    // instead of one.
    player.Wait(6);
    EXPECT_EQ(player.Scene(), kMainScene);
    for (std::size_t i = 0; i < std::size(startUp); ++i)
      EXPECT_THAT(player.Network().Sent(startUp[i]), SizeIs(before[i] + 1)) << startUp[i];
  }
}

TEST_F(HubJourney, AnOlderReloadThatLandsAfterANewerOneLeavesTheNewerFigures) {
  SignInAsGuest(player);
  // Each field is kept as JSON text, so a name carries its quotes; the pet row dumps the names it
  // holds in the same way to match.
  const auto servers = [&](const char* url, const char* field) {
    std::vector<std::string> figures;
    const nlohmann::json reply = player.AskServer(url);
    for (const nlohmann::json& entry : reply["data"]) figures.push_back(entry[field].dump());
    return figures;
  };
  // One kind of reload: how the game starts it, how the server's data is changed behind its back,
  // and the same figures read from both sides as text.
  struct Reload {
    const char* url;
    std::function<void()> start, changeOnServer;
    std::function<std::vector<std::string>()> held, serversFigures;
  };
  const Reload reloads[] = {
      {UserInforRepository::urlUserInfor, [] { UserInforRepository::Instance->GetUserInformation(); },
       [&] { player.AskServer("/AttendanceRewards/Claim", "POST"); }, [&] { return WalletTexts(); },
       [&] { return ServersWallet(); }},
      {PetStorageRepository::urlPetStorage, [] { PetStorageRepository::Instance->GetPetStorage(); },
       [&] {
         const std::string pet = player.AskServer(PetStorageRepository::urlPetStorage)["data"][0]["id"].dump();
         player.AskServer("/Pets/GiveNameForPet?petUserId=" + pet + "&petName=Newer", "POST");
       },
       [] {
         std::vector<std::string> names;
         for (const PetUsers& pet : PetStorageRepository::Instance->response.data)
           names.push_back(nlohmann::json(pet.name).dump());
         return names;
       },
       [&] { return servers(PetStorageRepository::urlPetStorage, "name"); }},
      {ItemRepository::urlItem, [] { ItemRepository::Instance->GetInventory(); },
       [&] {
         const std::string item = player.AskServer("/Shop/GetItemList")["data"][0]["id"].dump();
         player.AskServer("/Shop/BuyItem?itemId=" + item);
       },
       [] {
         std::vector<std::string> amounts;
         for (const Items& item : ItemRepository::Instance->reponses.data)
           amounts.push_back(std::to_string(item.quality));
         return amounts;
       },
       [&] { return servers(ItemRepository::urlItem, "quality"); }},
  };
  for (const Reload& reload : reloads) {
    SCOPED_TRACE(reload.url);
    // Holds back the first reload's reply while the second one's gets through. Restore below lets
    // the late reply land.
    player.Network().Delay(reload.url, 1);
    reload.start();
    // Lets the first request go out before the server's data changes, so that its reply is the
    // older one.
    player.Wait(0.3f);
    const std::vector<std::string> older = reload.serversFigures();
    reload.changeOnServer();
    reload.start();
    player.Wait(0.3f);
    const std::vector<std::string> newer = reload.serversFigures();
    // With equal figures the checks below would pass whichever reply had won, so the test stops
    // here.
    ASSERT_NE(older, newer) << "the change must show in the figures";
    EXPECT_EQ(reload.held(), newer) << "the newer reply has landed";
    player.Network().Restore();
    player.Wait(0.3f);
    EXPECT_EQ(reload.held(), newer) << "and the older one, landing late, changes nothing";
    // The bag may have opened during the inventory reload, and would be in the way of what
    // follows.
    if (player.CanTap("CloseInventoryCanvas")) player.Tap("CloseInventoryCanvas");
    player.Wait(1);
  }
}

TEST_F(HubJourney, AfterAWonBattleTheHubShowsTheServersWalletFromItsFirstFrame) {
  ReachTournamentsWithATeam(*this);
  const double goldBefore = player.AskServer("/UserInfor/UserInfor")["data"]["gold"];
  StartMatch(player, Tournament::Speed);
  PlayMatch(player);
  player.WaitForText("VICTORY!");
  OpenReward(player);
  player.TapWhenReady("OK");
  player.TapWhenReady("GoToLoadingScene");
  // The scene's name alone is not enough: until the wallet labels have registered there is nothing
  // to read, and the list is empty.
  player.WaitUntil([&] { return player.Scene() == kMainScene && !WalletTexts().empty(); });
  player.Frame();
  // The hub's own reload may take its time, or never come: what it opens with must already be right.
  EXPECT_EQ(WalletTexts(), ServersWallet());
  // Proves that the battle paid something. Otherwise a wallet left over from before the match
  // would equal the server's and the check above would show nothing.
  EXPECT_GT(player.AskServer("/UserInfor/UserInfor")["data"]["gold"].get<double>(), goldBefore);
}

TEST_F(HubJourney, AMessageClosedOfflineStaysClosedAndTheHubReloadsOnceOnline) {
  SignInAsGuest(player);
  player.SetOffline(true);
  player.Restart();
  player.SetOffline(true);
  player.WaitForScene(kMainScene);
  player.WaitForText("No internet connection");
  player.TapWhenReady("ClosePopUp");
  // Long enough for a message that is raised again by the closing to be seen.
  player.Wait(3);
  EXPECT_FALSE(player.Sees("No internet connection")) << "the message came back as it was closed";

  // Loads that fail again meanwhile are reloaded with the rest, once each.
  for (int tries = 0; tries < 3; ++tries) UserInforRepository::Instance->GetUserInformation();
  player.TapWhenReady("ClosePopUp");
  player.Wait(1);

  // Taken after the failed tries, as those requests are in the log too. Three failed loads of the
  // record must still lead to a single new request once the network is back.
  const std::size_t listsAsked = player.Network().Sent("/Pets/GetListPetOfUser").size();
  const std::size_t recordsAsked = player.Network().Sent("/UserInfor/UserInfor").size();
  player.SetOffline(false);
  // The second waits for the first's renewal of the token.
  player.Wait(5);
  EXPECT_EQ(player.Network().Sent("/Pets/GetListPetOfUser").size(), listsAsked + 1);
  EXPECT_EQ(player.Network().Sent("/UserInfor/UserInfor").size(), recordsAsked + 1);
  EXPECT_FALSE(player.Sees("No internet connection"));
  // The sizes agree only if the reload's reply has been taken in, not merely asked for.
  EXPECT_EQ(PetStorageRepository::Instance->response.data.size(),
            player.AskServer("/Pets/GetListPetOfUser")["data"].size());
  EXPECT_THAT(WalletTexts(), testing::ElementsAreArray(ServersWallet()));
}

TEST_F(HubJourney, AWalletOutsideTheHubFollowsTheReloadedRecord) {
  SignInAsGuest(player);
  // A stored record that the server no longer agrees with, as after a reply that was lost.
  auto stale = std::make_shared<UserInforDto>(*UserInforRepository::Instance->userInfor);
  // Figures that differ from the server's, so a display still fed from the stored record would be
  // noticed.
  stale->gold = 3;
  stale->diamond = 7;
  GamePlayerPrefs::getInstant().SaveUserInfo(stale);
  EnterTrapScene(player);
  // Two empty lists would be equal, so the scene must first prove that it has wallet labels.
  EXPECT_THAT(WalletTexts(), testing::Not(testing::IsEmpty()));
  EXPECT_EQ(WalletTexts(), ServersWallet());
}

}  // namespace
}  // namespace wyldra::test
