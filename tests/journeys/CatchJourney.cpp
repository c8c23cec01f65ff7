#include "catching/CatchFixture.h"
#include "catching/encounter/CheckingInsence.h"
#include "catching/panels/PetCatchCanvasManager.h"
#include "catching/requests/PetGenerateRepository.h"
#include "core/SceneNames.h"
#include "core/Texts.h"
#include "core/player/ItemRepository.h"
#include "core/player/PetStorageRepository.h"
#include "platform/device/Device.h"
#include "platform/text/Localization.h"
#include "support/CollectionSteps.h"
#include "support/ShopSteps.h"

namespace wyldra::test {
namespace {

using CatchJourney = CatchFixture;

/// From the hub: uses the incense, which the server spends, while both its reply and the inventory that
/// would tell are lost.
void SpendIncenseUnheard(TestPlayer& player, std::string_view name) {
  OpenBag(player);
  OpenItem(player, name);
  player.Network().Lose("/Pets/UseIncense", 1);
  player.Network().Fail(ItemRepository::urlItem, 0, 1);
  player.Tap("UseItem");
  player.WaitForText(kNetworkError, 5);
}

/// Closes the message of a failed use and the bag, which opens again with the server's figures.
void CloseBagAfterFailure(TestPlayer& player) {
  player.TapWhenReady("ClosePopUp");
  player.TapWhenReady("CloseItemInformationPopUp");
  player.WaitUntil([&] { return player.CanTap("CloseInventoryCanvas"); }, 5, "the bag");
  player.Tap("CloseInventoryCanvas");
  player.Wait(1);
}

TEST_F(CatchJourney, FourEasyCatchesAnEscapeAndAPetThatLeaves) {
  EXPECT_TRUE(player.Sees("Walk a few steps"));
  player.Walk(1);
  EXPECT_TRUE(player.Sees("Step : 1"));
  EXPECT_TRUE(player.Where("Pet").empty());
  player.Walk(1);
  player.Wait(1);
  EXPECT_TRUE(player.Sees("Swipe up from the ring"));
  EXPECT_FALSE(player.Sees("Walk a few steps"));
  ThrowRing(player);
  player.Wait(9);
  EXPECT_FALSE(player.Sees("CONGRATULATIONS!"));
  player.Wait(2);
  EXPECT_TRUE(player.Sees("Rarity: " + PetGenerateRepository::WildPet().rarity));
  EXPECT_THAT(player.Audit(), testing::IsEmpty());
  CollectCatch(player);

  for (int caught = 1; caught < 4; ++caught) CatchPet(player);
  EXPECT_EQ(Prefs().GetStep(), 8);

  const int walk = Catcher().randomSteps;
  EXPECT_GE(walk, 3);
  WalkUntilPetAppears(player);
  EXPECT_LE(Catcher().randomPercent, 99);
  Catcher().randomPercent = 29;
  HitPet(player);
  player.TapWhenReady("ClosePetOutPopup");
  player.Wait(1);
  EXPECT_TRUE(player.Where("Pet").empty());

  const int lastWalk = Catcher().randomSteps;
  WalkUntilPetAppears(player);
  player.Wait(43);
  EXPECT_TRUE(FindByTag("Pet"));
  player.WaitForText("The pet wandered off", 3);
  EXPECT_FALSE(FindByTag("Pet"));
  EXPECT_EQ(Catcher().randomSteps, lastWalk);

  const int ringsLeft = Rings().ringCountNumber;
  LeaveCatchScene(player);
  player.Wait(4);
  const nlohmann::json record = player.AskServer("/UserInfor/UserInfor")["data"];
  EXPECT_EQ(record["totalStep"], 8 + walk + lastWalk);
  EXPECT_EQ(record["totalPetCaught"], 4);
  EXPECT_EQ(player.AskServer("/Pets/GetListPetOfUser")["data"].size(), 5u);
  EXPECT_EQ(OwnedOnServer(player, "Ring"), ringsLeft);
}

TEST_F(CatchJourney, LeavingReportsTheRingsOnceAndOnlyWhenTheServerHearsOfThem) {
  const int rings = OwnedOnServer(player, "Ring");
  ThrowRing(player);
  player.Network().Fail("/Pets/UseRing", 0, 1);
  player.Tap("UseRing");
  player.TapWhenReady("ClosePopUp");
  EXPECT_EQ(player.Scene(), kCatchScene);

  player.Network().Hold("/Pets/UseRing");
  player.TapWhenReady("UseRing");
  player.Tap("UseRing");
  player.Network().Restore();
  WaitForHub(player);
  EXPECT_EQ(OwnedOnServer(player, "Ring"), rings - 1);
  EXPECT_EQ(Prefs().GetToturialCatchPet(), 1);
}

TEST_F(CatchJourney, RingsThrownBeforeThePhoneGoesHomeStayThrown) {
  CatchPet(player);
  for (int ring = 0; ring < 2; ++ring) {
    ThrowRing(player);
    player.Wait(1);
  }
  const int left = Rings().ringCountNumber;
  player.Pause();
  player.Resume();
  WaitForHub(player);
  EXPECT_EQ(OwnedOnServer(player, "Ring"), left);
  EnterCatchScene(player);
  EXPECT_EQ(Rings().ringCountNumber, left);
  EXPECT_TRUE(player.Sees(std::to_string(left)));

  // Until the server has heard of a ring, the player stays where it was thrown.
  ThrowRing(player);
  player.Network().Fail("/Pets/UseRing", 0, 1);
  player.Pause();
  player.Resume();
  player.TapWhenReady("ClosePopUp");
  EXPECT_EQ(player.Scene(), kCatchScene);
  player.Network().Hold("/Pets/UseRing");
  player.Tap("UseRing");
  player.Pause();
  player.Resume();
  player.Network().Restore();
  WaitForHub(player);
  EXPECT_EQ(OwnedOnServer(player, "Ring"), left - 1);
  EXPECT_EQ(player.Network().Sent("/Pets/UseRing").size(), 3u);
}

TEST_F(CatchJourney, RingsThrownBeforeTheGameIsKilledAreReportedOnceAtTheNextStart) {
  const int rings = OwnedOnServer(player, "Ring");
  for (int ring = 0; ring < 5; ++ring) {
    ThrowRing(player);
    player.Wait(1);
  }
  player.Restart();
  ReachHub(player);
  player.Wait(1);
  EXPECT_EQ(OwnedOnServer(player, "Ring"), rings - 5);

  // A report that the server takes, and whose reply is lost before the game is killed, is not taken again.
  EnterCatchScene(player);
  EXPECT_EQ(Rings().ringCountNumber, rings - 5);
  ThrowRing(player);
  player.Wait(1);
  player.Network().Lose("/Pets/UseRing", 1);
  player.Tap("UseRing");
  player.TapWhenReady("ClosePopUp");
  player.Restart();
  ReachHub(player);
  player.Wait(1);
  EXPECT_EQ(OwnedOnServer(player, "Ring"), rings - 6);
  player.Restart();
  ReachHub(player);
  EnterCatchScene(player);
  EXPECT_EQ(Rings().ringCountNumber, rings - 6);
  EXPECT_EQ(player.Network().Sent("/Pets/UseRing").size(), 2u);

  // The same, and the server's count unknown at the start: the catch scene's inventory settles it.
  ThrowRing(player);
  player.Wait(1);
  player.Network().Lose("/Pets/UseRing", 1);
  player.Tap("UseRing");
  player.TapWhenReady("ClosePopUp");
  player.Network().Fail(ItemRepository::urlItem, 0, 1);
  player.Restart();
  ReachHub(player);
  player.TapWhenReady("ClosePopUp");
  EnterCatchScene(player);
  EXPECT_EQ(Rings().ringCountNumber, rings - 7);
  LeaveCatchScene(player);
  EXPECT_EQ(OwnedOnServer(player, "Ring"), rings - 7);
  EnterCatchScene(player);

  // Thrown, and the server unreachable at the next start: the rings stay thrown until it hears of them.
  ThrowRing(player);
  player.Wait(1);
  player.Network().Fail("/Pets/UseRing");
  player.Restart();
  ReachHub(player);
  player.TapWhenReady("ClosePopUp");
  EXPECT_EQ(OwnedOnServer(player, "Ring"), rings - 7);
  EnterCatchScene(player);
  EXPECT_EQ(Rings().ringCountNumber, rings - 8);
  player.Network().Restore();
  LeaveCatchScene(player);
  EXPECT_EQ(OwnedOnServer(player, "Ring"), rings - 8);
}

TEST_F(CatchJourney, AServerThatStallsEndsInTheNetworkMessageAndPetsComeAgain) {
  player.Network().Hold("/Pets/CatchPet");
  player.Network().Hold("/Pets/PetGenerate");
  WalkUntilPetAppears(player);
  HitPet(player);
  player.Wait(25);
  EXPECT_FALSE(player.Sees(kNetworkError));
  player.WaitForText(kNetworkError, 10);
  player.TapWhenReady("ClosePopUp");
  player.TapWhenReady("ClosePetOutPopup");
  EXPECT_FALSE(player.Sees("CONGRATULATIONS!"));
  EXPECT_TRUE(player.Where("Pet").empty());
  EXPECT_EQ(Prefs().GetPetCaught(), 0);

  // The next pet waits for the server to send one, however long the wild-pet request is held.
  player.Walk(4);
  player.Wait(40);
  EXPECT_TRUE(player.Where("Pet").empty());
  if (player.CanTap("ClosePopUp")) player.TapWhenReady("ClosePopUp");

  player.Network().Restore();
  WalkUntilPetAppears(player);
  HitPet(player);
  CollectCatch(player);
  EXPECT_EQ(Prefs().GetPetCaught(), 1);
}

TEST_F(CatchJourney, APetCaughtByTheServerShowsCaughtThoughItsReplyWasLost) {
  WalkUntilPetAppears(player);
  const PetWaiting wild = PetGenerateRepository::WildPet();
  player.Network().Lose("/Pets/CatchPet", 1);
  HitPet(player);
  // The line dropped, and the player hears of it; the server's list then shows the pet caught.
  player.WaitForText(kNetworkError, 12);
  player.TapWhenReady("ClosePopUp");
  player.WaitForText("CONGRATULATIONS!", 12);
  EXPECT_TRUE(player.Sees(wild.name));
  EXPECT_TRUE(player.Sees("Rarity: " + wild.rarity));
  CollectCatch(player);
  EXPECT_EQ(Prefs().GetPetCaught(), 1);

  // The next catches' replies are lost, and so is the list that would tell: the player hears of the network.
  // The first of them never reached the server, the second did.
  for (const bool reached : {false, true}) {
    SCOPED_TRACE(reached ? "reached the server" : "never reached it");
    WalkUntilPetAppears(player);
    if (reached) player.Network().Lose("/Pets/CatchPet", 1);
    if (!reached) player.Network().Fail("/Pets/CatchPet", 0, 1);
    player.Network().Fail("/Pets/GetListPetOfUser", 0, 1);
    HitPet(player);
    player.WaitForText(kNetworkError, 12);
    player.TapWhenReady("ClosePopUp");
    EXPECT_FALSE(player.Sees("CONGRATULATIONS!"));
    EXPECT_EQ(Prefs().GetPetCaught(), 1);
    player.TapWhenReady("ClosePetOutPopup");
  }

  // The hub's list shows which was caught, and that one counts, once, whenever the game is killed.
  LeaveCatchScene(player);
  const nlohmann::json pets = player.AskServer(PetStorageRepository::urlPetStorage)["data"];
  EXPECT_EQ(PetStorageRepository::Instance->response.data.size(), pets.size());
  EXPECT_EQ(pets.size(), 3u);
  const auto reported = [&] { return player.AskServer("/UserInfor/UserInfor")["data"]["totalPetCaught"]; };
  player.Wait(4);
  EXPECT_EQ(reported().get<int>() + Prefs().GetPetCaught(), 2);
  for (int restart = 0; restart < 2; ++restart) {
    player.Restart();
    ReachHub(player);
    player.Wait(4);
    EXPECT_EQ(reported(), 2);
    EXPECT_EQ(Prefs().GetPetCaught(), 0);
  }
}

TEST_F(CatchJourney, IncenseFailuresAreToldAndAnIncenseTheServerSpentBurns) {
  LeaveCatchScene(player);
  const auto useIncense = [&](const char* name, const char* message) {
    OpenBag(player);
    OpenItem(player, name);
    player.Tap("UseItem");
    player.WaitForText(message, 5);
    player.TapWhenReady("ClosePopUp");
    player.TapWhenReady("CloseItemInformationPopUp");
    player.TapWhenReady("CloseInventoryCanvas");
    player.Wait(1);
    EXPECT_EQ(player.Scene(), kMainScene);
  };
  const auto burning = [&] {
    EnterCatchScene(player);
    const bool lit = FindByName("Incense") && player.Find<CheckingInsence>().isUsingIncense;
    LeaveCatchScene(player);
    return lit;
  };

  // Turned down before the server spent anything: the player is told, and nothing burns.
  const struct {
    const char* what;
    std::function<void()> script;
    const char* message;
  } failures[] = {
      {"refused", [&] { player.Network().Answer("/Pets/UseIncense", R"({"code":"ERROR","desc":"No"})", 1); },
       "No"},
      {"server error", [&] { player.Network().Fail("/Pets/UseIncense", 500, 1); }, kServerError},
      {"no network", [&] { player.Network().Fail("/Pets/UseIncense", 0, 1); }, kNetworkError},
      {"damaged", [&] { player.Network().Answer("/Pets/UseIncense", R"({"code":"OK","da)", 1); },
       kServerError},
  };
  for (const auto& [what, script, message] : failures) {
    SCOPED_TRACE(what);
    script();
    useIncense("Incense", message);
    EXPECT_EQ(OwnedOnServer(player, "Incense"), 1);
  }
  EXPECT_FALSE(burning());

  // Spent, with the reply lost: the player is told, and the incense burns from when it was used.
  player.Network().Lose("/Pets/UseIncense", 1);
  useIncense("Incense", kNetworkError);
  EXPECT_EQ(OwnedOnServer(player, "Incense"), 0);
  EXPECT_EQ(Prefs().GetTypeIncense(), "Incense");
  EnterCatchScene(player);
  EXPECT_TRUE(player.Find<CheckingInsence>().isUsingIncense);
  EXPECT_TRUE(player.Sees("0:29:"));
  LeaveCatchScene(player);

  // Spent, and the game killed before it heard: the next start lights it.
  SpendIncenseUnheard(player, "Super Incense");
  player.Restart();
  ReachHub(player);
  player.Wait(1);
  EXPECT_EQ(OwnedOnServer(player, "Super Incense"), 0);
  EXPECT_TRUE(burning());
  EXPECT_EQ(Prefs().GetTypeIncense(), "SuperIncense");
  EXPECT_EQ(Prefs().GetIncenseDuration(), 3600);
}

TEST_F(CatchJourney, AnIncenseInDoubtIsSettledBeforeTheNextIsUsed) {
  LeaveCatchScene(player);
  // Spent, with its reply lost and the inventory that would tell lost too.
  SpendIncenseUnheard(player, "Incense");
  CloseBagAfterFailure(player);
  EXPECT_EQ(Prefs().GetTypeIncense(), "");

  // The next never reaches the server: the first, which it spent, burns from when it was used.
  player.Skip(60);
  OpenBag(player);
  OpenItem(player, "Super Incense");
  player.Network().Fail("/Pets/UseIncense", 0, 1);
  player.Tap("UseItem");
  player.WaitForText(kNetworkError, 5);
  CloseBagAfterFailure(player);
  EXPECT_EQ(OwnedOnServer(player, "Incense"), 0);
  EXPECT_EQ(OwnedOnServer(player, "Super Incense"), 1);
  EXPECT_EQ(Prefs().GetTypeIncense(), "Incense");
  EnterCatchScene(player);
  EXPECT_TRUE(player.Find<CheckingInsence>().isUsingIncense);
  EXPECT_TRUE(player.Sees("0:28:"));
}

TEST_F(CatchJourney, WhatOnePlayerLeavesWaitsForTheirReturnAndIsNeverSettledForTheNextOnTheSamePhone) {
  const auto reportedSteps = [&] { return player.AskServer("/UserInfor/UserInfor")["data"]["totalStep"]; };
  const auto ringReports = [&] { return player.Network().Sent("/Pets/UseRing").size(); };

  // The first player lights a super incense, leaves an incense in doubt, throws two rings that the game
  // never reports, and has steps waiting for the report.
  LeaveCatchScene(player);
  OpenBag(player);
  OpenItem(player, "Super Incense");
  player.Tap("UseItem");
  player.WaitForScene(kCatchScene);
  LeaveCatchScene(player);
  const int rings = OwnedOnServer(player, "Ring");
  SpendIncenseUnheard(player, "Incense");
  CloseBagAfterFailure(player);
  EnterCatchScene(player);
  EXPECT_TRUE(player.Find<CheckingInsence>().isUsingIncense);
  for (int ring = 0; ring < 2; ++ring) {
    ThrowRing(player);
    player.Wait(1);
  }
  Prefs().SaveStep(25);
  const int firstPlayer = Prefs().PlayerId();

  // A new guest plays on the phone: nothing of the first player's burns, is shown or is sent.
  const std::size_t reportsBefore = ringReports();
  const PhoneHolder first = HandPhoneToNewGuest(player);
  ASSERT_NE(Prefs().PlayerId(), firstPlayer);
  player.Wait(2);
  EXPECT_EQ(ringReports(), reportsBefore);
  EXPECT_EQ(Prefs().GetTypeIncense(), "");
  EXPECT_EQ(Prefs().GetStep(), 0);
  EXPECT_EQ(reportedSteps(), 0);
  const int secondsRings = OwnedOnServer(player, "Ring");
  EnterCatchScene(player);
  EXPECT_FALSE(player.Find<CheckingInsence>().isUsingIncense);
  EXPECT_EQ(Rings().ringCountNumber, secondsRings);
  ThrowRing(player);
  player.Wait(1);
  LeaveCatchScene(player);
  EXPECT_EQ(OwnedOnServer(player, "Ring"), secondsRings - 1);
  EXPECT_EQ(OwnedOnServer(player, "Incense"), 1);

  // The first player returns: their rings, incense and steps are settled for them, once.
  const std::size_t reportsOnReturn = ringReports();
  HandPhoneBack(player, first);
  ASSERT_EQ(Prefs().PlayerId(), firstPlayer);
  player.Wait(2);
  EXPECT_EQ(ringReports(), reportsOnReturn + 1);
  EXPECT_EQ(OwnedOnServer(player, "Ring"), rings - 2);
  EXPECT_EQ(reportedSteps(), 25);
  EXPECT_EQ(Prefs().GetTypeIncense(), "Incense");
  EnterCatchScene(player);
  EXPECT_TRUE(player.Find<CheckingInsence>().isUsingIncense);
  EXPECT_EQ(Rings().ringCountNumber, rings - 2);
  LeaveCatchScene(player);
  player.Restart();
  ReachHub(player);
  player.Wait(2);
  EXPECT_EQ(OwnedOnServer(player, "Ring"), rings - 2);
  EXPECT_EQ(reportedSteps(), 25);
}

TEST_F(CatchJourney, LostTrackingOffersTheMeadowWhereThePetCanBeCaught) {
  WalkUntilPetAppears(player);
  player.SetTracking(TrackingLoss::CameraUnavailable);
  player.Wait(1);
  EXPECT_FALSE(player.CanTap("Yes"));
  player.SetTracking(TrackingLoss::InsufficientLight);
  player.TapWhenReady("Yes");
  player.Wait(1);
  EXPECT_TRUE(FindByName("Environment"));
  EXPECT_FALSE(FindByName("Surroundings"));
  EXPECT_FALSE(FindByName("FirTree"));

  player.Turn(120, 0);
  player.Wait(0.1f);
  EXPECT_TRUE(FindByName("PetPointer"));
  FacePet(player);
  EXPECT_FALSE(FindByName("PetPointer"));
  HitPet(player);
  CollectCatch(player);
  EXPECT_EQ(Prefs().GetPetCaught(), 1);
}

TEST_F(CatchJourney, HintsAndPopupsFitInEveryLanguage) {
  const auto audit = [&] {
    for (int language = std::ssize(Localization::AvailableLocales()) - 1; language >= 0; --language) {
      Localization::Select(language);
      player.Frame();
      EXPECT_THAT(player.Audit(), testing::IsEmpty());
    }
  };
  audit();
  WalkUntilPetAppears(player);
  player.Turn(90, 0);
  audit();
  Catcher().timer = 0;
  player.Wait(1);
  audit();
  player.Wait(3);
  Rings().SetRings(Rings().id, 0);
  audit();
  player.Find<PetCatchCanvasManager>().OpenPetOutPopup();
  player.SetTracking(TrackingLoss::Relocalizing);
  player.Wait(1);
  audit();
}

}  // namespace
}  // namespace wyldra::test
