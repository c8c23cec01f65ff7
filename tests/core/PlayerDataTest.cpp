/*
 * Checks what the client keeps for a player: the user record and its stored copy, steps, pets,
 * items, the chosen pet and the settings. Most tests that need a scene enter it through StartIn,
 * script the replies of the network, run frames and then compare labels, holder fields and
 * Preferences. Calls that a holder passes on are noted by Features in the order they arrive. The
 * tests at the end work on Prefs and Preferences directly, moving the fixture's clock where the
 * date matters.
 */
#include "core/CoreFixture.h"
#include "core/SceneNames.h"
#include "core/player/GlobalControl.h"
#include "core/player/ItemRepository.h"
#include "core/player/PetIsPlaying.h"
#include "core/player/PetStorageRepository.h"
#include "core/player/UserInforRepository.h"
#include "platform/data/Preferences.h"

namespace wyldra {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The tests rely on these numbers: gold 12345 is displayed as "12,345", totalStep 100 is added to
// the steps kept on the device, and the 4 crystals turn up later in PetIsPlaying.
constexpr char kPlayer[] = R"({"code":"OK","data":{"id":9,"gold":12345,"totalStep":100,"numCrystals":4,
    "createdDate":"2025-12-24T10:00:00Z"}})";

/// Plays every feature that the holders hand on to, and notes the calls.
struct Features : PetInformationPanel, AchievementList, InventoryPanel, RingCounter {
  void ResetInformation() override { calls.push_back("pet panel"); }
  void GetAchievement() override { calls.push_back("achievements"); }
  void GetAchievementQuietly() override { calls.push_back("achievements, quietly"); }
  void OpenInventoryCanvas() override { calls.push_back("inventory"); }
  // The note puts the count before the id, so SetRings(2, 5) reads "5 rings #2".
  void SetRings(int id, int count) override {
    calls.push_back(std::to_string(count) + " rings #" + std::to_string(id));
  }

  std::vector<std::string> calls;
};

class PlayerDataTest : public test::CoreFixture {
 protected:
  // The holder is handed back before any frame has run with it, so a test can still wire its
  // fields and script the reply to its first request. Calling this again in one test replaces
  // popup and features, and the list of calls starts empty.
  template <class Holder>
  Holder& StartIn(const char* scene) {
    Prefs().SaveAccessToken("fresh");
    Enter(scene);
    popup = MakePopup();
    features = Make<Features>();
    auto& holder = Make<Holder>();
    holder.claimStatusPopup = popup;
    return holder;
  }

  Ref<ClaimStatusPopup> popup;
  Ref<Features> features;
};

TEST_F(PlayerDataTest, TheHubShowsTheCachedRecordUntilTheServersArrives) {
  Preferences::SetFloat("gold", 50);
  // SaveStep adds to what is stored, so two saves of 25 make the 50 expected below.
  Prefs().SaveStep(25);
  Prefs().SaveStep(25);
  auto& holder = StartIn<UserInforRepository>(kMainScene);
  holder.gold = {Make<Text>()};
  holder.totalStep = Make<Text>();
  holder.cratedDate = Make<Text>();
  network.Answer("/UserInfor", kPlayer);
  // One frame of no length lets the holder show the cached values, but does not yet bring in the
  // scripted reply.
  runtime.Frame(0);
  EXPECT_EQ(holder.gold[0]->text, "50");
  EXPECT_EQ(holder.totalStep->text, "50");

  Run();
  EXPECT_EQ(holder.gold[0]->text, "12,345");
  // The server's 100 steps plus the 50 still kept on the device.
  EXPECT_EQ(holder.totalStep->text, "150");
  EXPECT_EQ(holder.cratedDate->text, "2025/12/24");
  EXPECT_EQ(Preferences::GetInt("id"), 9);
  EXPECT_EQ(Prefs().GetUserInfo(), holder.userInfor);
}

TEST_F(PlayerDataTest, NoBadReplyChangesThePlayerRecordOrItsCache) {
  // A status of 0 is told as a network error and 500 as a server error, even with a well-formed OK
  // body. With status 200, a desc replaces the general message. The achievements reload once
  // whenever the body is complete JSON with a code, even if it says ERROR or its fields have the
  // wrong types; HTML, an empty body and a body cut short reload nothing.
  const struct {
    HttpResponse response;
    const char* message;
    std::size_t achievementReloads;
  } cases[] = {
      {{0}, kNetworkError, 0},
      {{500, R"({"code":"OK","data":{"id":1}})"}, kServerError, 0},
      {{200, R"({"code":"ERROR","data":{"id":1}})"}, kServerError, 1},
      {{200, R"({"code":"ERROR","desc":"Not now","data":{"id":1}})"}, "Not now", 1},
      {{200, R"({"code":"OK","data":{"id":"9","gold":[]}})"}, kServerError, 1},
      {{200, "<html>"}, kServerError, 0},
      {{200, ""}, kServerError, 0},
      {{200, R"({"code":"OK","data":{"id":1,"go)"}, kServerError, 0},
  };
  auto& holder = StartIn<UserInforRepository>(kMainScene);
  holder.achievementRepository = features;
  // A good reply comes first, so that there is a record and a cache for the bad ones to leave
  // alone.
  network.Answer("/UserInfor", kPlayer);
  Run();
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.response.text);
    // A new popup for each case keeps the message of the case before from passing as this one's.
    holder.claimStatusPopup = MakePopup();
    features->calls.clear();
    // The lambda refers to an element of cases, which outlives the loop body, so the script stays
    // valid until the next one replaces it.
    network.Script("/UserInfor", [&bad](const HttpRequest&) { return bad.response; });
    holder.GetUserInformation();
    Run();
    EXPECT_EQ(Shown(holder.claimStatusPopup), bad.message);
    EXPECT_EQ(features->calls.size(), bad.achievementReloads);
    EXPECT_EQ(holder.userInfor->gold, 12345);
    EXPECT_EQ(Preferences::GetFloat("gold"), 12345);
  }
}

// A reply that cannot be parsed leaves the old list in place and the panel untouched. One that
// parses replaces the list even when its code is ERROR, and having no data it empties it.
TEST_F(PlayerDataTest, ThePetListOutlastsAnUnreadableReplyButNotARefusal) {
  auto& holder = StartIn<PetStorageRepository>(kPlayScene);
  network.Answer("/Pets", R"({"code":"OK","data":[{"id":3,"power":12}]})");
  Run();
  network.Answer("/Pets", "<html>");
  holder.ResetPetStorage();
  Run();
  EXPECT_EQ(holder.response.data.at(0).power, 12);
  EXPECT_THAT(features->calls, ElementsAre());

  network.Answer("/Pets", R"({"code":"ERROR"})");
  holder.ResetPetStorage();
  Run();
  EXPECT_TRUE(holder.response.data.empty());
  EXPECT_THAT(features->calls, ElementsAre("pet panel"));
  EXPECT_EQ(Shown(popup), kServerError);
}

// Of the three items, the counter hears of just one: id 1 has another name, and id 3 has the right
// name but no quality. Quality is what is passed on as the count, hence 5 for id 2.
TEST_F(PlayerDataTest, TheInventoryFeedsTheRingCounterAndOpensOnlyInTheHubWhenAsked) {
  network.Answer("/Inventory",
                 R"({"code":"OK","data":[{"id":1,"name":"Rings"},{"id":2,"name":"Ring","quality":5},
      {"id":3,"name":"Ring"}]})");
  auto& catching = StartIn<ItemRepository>(kCatchScene);
  catching.ringCount = features;
  Run();
  EXPECT_THAT(features->calls, ElementsAre("5 rings #2"));

  auto& hub = StartIn<ItemRepository>(kMainScene);
  hub.inventoryController = features;
  Run();
  // Loading at the start does not open the canvas; the explicit GetInventory below does. The list
  // is empty here because StartIn made new Features.
  EXPECT_THAT(features->calls, ElementsAre());
  hub.GetInventory();
  Run();
  EXPECT_THAT(features->calls, ElementsAre("inventory"));
}

TEST_F(PlayerDataTest, TheChosenPetReachesTheNextScenePastASecondHolder) {
  // This holder loads the record whose 4 crystals are read in the next scene, after the holder's
  // own scene is gone.
  StartIn<UserInforRepository>(kMainScene);
  network.Answer("/UserInfor", kPlayer);
  Make<GlobalControl>();
  Run();
  GlobalControl::Instance->GetDataPet({.id = 31, .classPets = "Fox", .health = 12.5, .status = "Awake"});
  GlobalControl::Instance->isNoneAR = true;

  Enter(kPlayScene);
  // A Ref can be asked whether its object still exists. The second holder removes itself in favour
  // of the first, so a plain reference would dangle after Run.
  const Ref second = Make<GlobalControl>();
  const auto& shown = Make<PetIsPlaying>(kGameManager);
  Run();
  EXPECT_FALSE(second);
  EXPECT_TRUE(GlobalControl::Instance->isNoneAR);
  EXPECT_THAT(std::tie(shown.id, shown.classPets, shown.health, shown.status, shown.numCrystals),
              testing::FieldsAre("31", "Fox", 12.5, "Awake", 4));
}

// Asking also marks the day as shown, so a second call on the same day gives false. The fixture's
// clock starts at 09:00 UTC: 14 h 59 min later it is 23:59 on the same day, and one more minute
// begins the next.
TEST_F(PlayerDataTest, TheEventShowsOnceEachUtcDay) {
  EXPECT_TRUE(Prefs().IsShowEvent());
  now += 14h + 59min;
  EXPECT_FALSE(Prefs().IsShowEvent());
  now += 1min;
  EXPECT_TRUE(Prefs().IsShowEvent());
}

TEST_F(PlayerDataTest, TimesAreStoredAsUnixSecondsAndBalancesAsFloats) {
  EXPECT_EQ(Prefs().GetTimeShared(), DateTime());
  // The 900 ms are dropped, because the time is stored as whole seconds in text; it reads back as
  // now exactly.
  Prefs().SaveTimeUseIncense(now + 900ms, "Incense", 60);
  EXPECT_EQ(Preferences::GetString("timeUse"), "1772355600");
  EXPECT_EQ(Prefs().GetTimeUseIncense(), now);

  Prefs().SaveUserInfo(std::make_shared<UserInforDto>(UserInforDto{.avatar = "cat", .gold = 20'000'001}));
  // A float holds 24 significant bits, so beyond 16,777,216 odd numbers no longer fit. 20,000,001
  // lies halfway between two floats and rounds to 20,000,000.
  EXPECT_EQ(Prefs().GetUserInfo()->gold, 20'000'000);
  EXPECT_EQ(Prefs().GetUserInfo()->avatar, "cat");
}

TEST_F(PlayerDataTest, WhatIsKeptForAPlayerWaitsAsideWhileAnotherPlaysAndTheSettingsStay) {
  // Storing a record with another id is what switches players: the values of the former player are
  // set aside under that id, and those of the new one are brought back.
  const auto storeRecordOf = [](int id) {
    Prefs().SaveUserInfo(std::make_shared<UserInforDto>(UserInforDto{.id = id}));
  };
  // What was kept before any record was stored stays with the first player, as it was.
  Prefs().SaveStep(25);
  Prefs().SaveToturialCatchPet(1);
  Preferences::SetString("ringsThrownUnreported", "7 2 28 0 4");
  Prefs().SaveLanguage(3);
  storeRecordOf(4);
  // Storing the same id again is no switch, so the steps stay at 25.
  storeRecordOf(4);
  EXPECT_EQ(Prefs().GetStep(), 25);
  Prefs().SaveTimeUseIncense(now, "SuperIncense", 3600);

  storeRecordOf(5);
  // Player 5 has nothing set aside yet and starts from the defaults, with the ring entry removed
  // altogether. The language belongs to the device and carries over.
  EXPECT_EQ(Prefs().GetStep(), 0);
  EXPECT_EQ(Prefs().GetToturialCatchPet(), 0);
  EXPECT_EQ(Prefs().GetTypeIncense(), "");
  EXPECT_EQ(Prefs().GetTimeUseIncense(), DateTime());
  EXPECT_FALSE(Preferences::HasKey("ringsThrownUnreported"));
  EXPECT_EQ(Prefs().GetLanguage(), 3);
  Prefs().SaveStep(8);

  storeRecordOf(4);
  // The 8 steps of player 5 are not mixed in: player 4 gets back exactly 25, and player 5 finds
  // the 8 again below.
  EXPECT_EQ(Prefs().GetStep(), 25);
  EXPECT_EQ(Prefs().GetToturialCatchPet(), 1);
  EXPECT_EQ(Prefs().GetTypeIncense(), "SuperIncense");
  EXPECT_EQ(Prefs().GetIncenseDuration(), 3600);
  EXPECT_EQ(Prefs().GetTimeUseIncense(), now);
  EXPECT_EQ(Preferences::GetString("ringsThrownUnreported"), "7 2 28 0 4");
  storeRecordOf(5);
  EXPECT_EQ(Prefs().GetStep(), 8);
}

}  // namespace
}  // namespace wyldra
