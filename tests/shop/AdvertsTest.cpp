/*
 * Drives rewarded adverts and the banner through the running game, starting from the hub of a
 * signed-in guest. A show is asked for through RewardedAdController or by tapping the banner, and
 * the shared steps then watch or skip the advert. Results are read from hook counters, from the
 * requests that the network recorded, and from what the screen shows. Tests that count hooks load
 * a scene first and fetch the controller's hooks straight after, so that the scene's early events
 * are counted too.
 */
#include <atomic>
#include <thread>

#include "core/SceneNames.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Localization.h"
#include "platform/ui/Control.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/system/TouchRouter.h"
#include "shop/ads/BannerAdController.h"
#include "shop/ads/BonusAdsRepository.h"
#include "shop/ads/RewardedAdController.h"
#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/ShopSteps.h"

namespace wyldra::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class AdvertsTest : public Journey {
 protected:
  using Hooks = RewardedAdController::Hooks;

  void SetUp() override { SignInAsGuest(player); }

  /// Stops before the new scene's first frame.
  void Load(const char* scene) {
    Scenes::Load(scene);
    // One frame carries out the load and leaves the test a chance to attach counters before the
    // new scene raises anything.
    player.Frame();
  }

  void Show(AdsBonusType type) {
    RewardedAdController::instants->ShowRewardedAd(type);
    player.Wait(0.1f);
  }

  /// Counts the times that the hook is raised on another thread than the test's.
  static std::shared_ptr<std::atomic<int>> Count(Event<>& hook) {
    // The handler shares ownership of the counter, so the hook can still be raised after the test
    // has dropped its own pointer.
    const auto count = std::make_shared<std::atomic<int>>(0);
    // The thread is noted here, when the handler is added, so Count must be called on the test's
    // thread. The comparison adds 1 or 0: a hook raised on the test's thread adds nothing, and an
    // expected count therefore also proves where the handlers ran.
    hook.Add([count, main = std::this_thread::get_id()] { *count += std::this_thread::get_id() != main; });
    return count;
  }

  std::size_t Claims(const std::string& action = "") {
    return player.Network().Sent("actionType=" + action).size();
  }
  // This is 0 while the HUD has its full height, and negative once it has moved down for a banner,
  // as with the -210 below.
  static float HudTop() { return RectTransform::Of(FindByName("Hud")).OffsetMax().y; }
};

TEST_F(AdvertsTest, AnAutomaticAdvertClaimsNothingAndItsCloseLoadsTheNext) {
  Load(kMainScene);
  Hooks& hooks = *RewardedAdController::instants->hooks;
  const auto loaded = Count(hooks.OnAdLoadedEvent), opened = Count(hooks.OnAdOpeningEvent),
             earned = Count(hooks.OnUserEarnedRewardEvent), closed = Count(hooks.OnAdClosedEvent);
  player.Wait(1);
  EXPECT_EQ(*loaded, 2);

  Show(AdsBonusType::AutoShow);
  WatchAdvert(player);
  // Two adverts were loaded with the scene and the close loads one more, which makes 3. The reward
  // event is raised even for this kind, and still must not lead to a claim.
  EXPECT_EQ(std::tuple(loaded->load(), opened->load(), earned->load(), closed->load()),
            std::tuple(3, 1, 1, 1));
  EXPECT_EQ(Claims(), 0u);
}

TEST_F(AdvertsTest, TheKindAskedForLastIsTheOneClaimed) {
  Show(AdsBonusType::AutoShow);
  Show(AdsBonusType::Bonus20Ring);
  // Both requests come before this, yet one watched advert must leave none showing and claim once,
  // for the later kind.
  WatchAdvert(player);
  EXPECT_FALSE(IsAdvertShowing());
  EXPECT_EQ(Claims("ViewAdsToGetRing"), 1u);
  EXPECT_TRUE(player.Sees("You have received 10 rings"));
  EXPECT_EQ(OwnedOnServer(player, "Ring"), 40);
}

TEST_F(AdvertsTest, TheRingMessageStatesTheAmountReceived) {
  // The reply pays 20 where the server paid 10 in the test above, so a message with a fixed amount
  // would fail.
  player.Network().Answer("/BonusAds",
                          R"({"code": "OK", "data": {"itemList": [{"name": "Ring", "amount": 20}]}})");
  player.Find<BonusAdsRepository>().BonusAds("ViewAdsToGetRing");
  player.WaitForText("You have received 20 rings");
  constexpr int kGerman = 2;
  Localization::Select(kGerman);
  // The message is still up when the language changes, and has to be translated with its amount
  // kept.
  player.Frame();
  EXPECT_TRUE(player.Sees("Du hast 20 Ringe erhalten"));
}

TEST_F(AdvertsTest, AFailedLoadOrShowShowsAndClaimsNothing) {
  for (const bool atLoad : {true, false}) {
    // Just one of the two switches is on in each round: loads fail in the first, shows in the
    // second.
    player.Adverts().failLoads = atLoad;
    player.Adverts().failShows = !atLoad;
    Load(kMainScene);
    Hooks& hooks = *RewardedAdController::instants->hooks;
    const auto failedLoads = Count(hooks.OnAdFailedToLoadEvent),
               failedShows = Count(hooks.OnAdFailedToShowEvent);
    player.Wait(1);
    Show(AdsBonusType::ViewAds);
    EXPECT_FALSE(IsAdvertShowing());
    player.Wait(6);
    EXPECT_EQ(*failedLoads, atLoad ? 2 : 0);
    // A show that finds no loaded advert is also reported as a failed show, so both rounds expect
    // one.
    EXPECT_EQ(*failedShows, 1);
    EXPECT_EQ(Claims(), 0u);
  }
}

TEST_F(AdvertsTest, AnAdvertHoldsTimeAndTouchesUntilItClosesOrThePhoneGoesHome) {
  // The point is noted before the advert covers the hub, and is touched later whatever lies on top
  // of it.
  const Vec2 catchButton = player.Where("GotoPetCaptureScene").at(0).point;
  Show(AdsBonusType::ViewAds);
  const double shownAt = Time::Now();
  player.Touch(catchButton);
  player.Walk(2);
  EXPECT_EQ(player.Scene(), kMainScene);
  // Exact equality is meant: frames go on, but the game's clock does not advance behind the
  // advert.
  EXPECT_EQ(Time::Now(), shownAt);

  // Leaving and coming back drops the advert unpaid. The game then passes through the loading
  // scene, so the hub has to be reached again.
  player.Pause();
  player.Resume();
  ReachHub(player);
  EXPECT_FALSE(IsAdvertShowing());
  EXPECT_GT(Time::Now(), shownAt);
  EXPECT_EQ(Claims(), 0u);
}

TEST_F(AdvertsTest, ABannerThatFailsToLoadGivesItsRoomBack) {
  player.Adverts().failLoads = true;
  Load(kCatchScene);
  // The room is taken while the banner is still loading, so both waits are needed: one for the HUD
  // to move down, one for it to return.
  player.WaitUntil([] { return HudTop() == -210; }, 1);
  player.WaitUntil([] { return HudTop() == 0; }, 1);
  EXPECT_THAT(player.Where("OpenAdvert"), IsEmpty());
}

TEST_F(AdvertsTest, ALeftOverBannerCoversNoControlNeverStacksAndGoesFromALaterScene) {
  const auto expectControlsClear = [&](const std::string& where) {
    player.Wait(1.5f);
    // A failed ASSERT leaves only this lambda, so the remaining scenes and pop-ups are still
    // checked.
    ASSERT_THAT(player.Where("OpenAdvert"), SizeIs(1)) << where;
    const float bannerBottom = RectTransform::Of(FindByName("OpenAdvert")).ScreenRect().min.y;
    for (const Ref<Control>& control : FindAllByType<Control>()) {
      const Rect box = RectTransform::Of(control->Object()).ScreenRect();
      // Boxes that begin beyond the right or upper edge, and boxes without width, are left out.
      // Screen y grows upwards, so a control is clear when its max.y is at most the banner's
      // min.y.
      const bool isOnScreen =
          box.min.x < Screen::kWidth && box.min.y < Screen::kHeight && box.max.x > box.min.x;
      // A list clips its rows, and is a control itself.
      const bool isRow = !ScrollListsAround(*control->Object().Parent()).empty();
      // The banner is a control too and would overlap itself.
      if (!isOnScreen || isRow || control->Object().name == "OpenAdvert") continue;
      EXPECT_LE(box.max.y, bannerBottom) << control->Object().name << " in " << where;
    }
  };
  for (const char* scene :
       {kCatchScene, kCatchScene, kPlayScene, kTrapScene, kBattleScene, kRacingScene, kMainScene}) {
    // The catch scene is loaded twice in a row, so a second banner on top of the first would break
    // the count of one.
    Load(scene);
    expectControlsClear(scene);
  }
  for (const char* button :
       {"OpenUserProfilePopUp", "OpenIAPcanvas", "OpenDailyRewardsCanvas", "OpenAchievementCanvas",
        "OpenGiftcodePopup", "OpenLeaderboardPopUp", "OpenPetStorageCanvas", "OpenInventoryCanvasInMain",
        "OpenSettingsCanvas", "OpenItemShopCanvas"}) {
    // The hub is loaded afresh for each button, so that no pop-up stays open under the next.
    Load(kMainScene);
    ReachHub(player);
    player.Tap(button);
    expectControlsClear(button);
  }
  OpenOffer(player, "Special Bread");
  expectControlsClear("an offer");

  Load(kTrapScene);
  player.TapWhenReady("GoToLoadingScene");
  // Loaded directly, the hub kept the banner above. Reached through the loading scene, it must
  // show none and have its full height back.
  ReachHub(player);
  EXPECT_THAT(player.Where("OpenAdvert"), IsEmpty());
  EXPECT_EQ(HudTop(), 0);
}

TEST_F(AdvertsTest, TappingTheBannerOpensAnAdvertThatPaysNothing) {
  Load(kCatchScene);
  BannerAdController::Hooks& hooks = *BannerAdController::instants->hooks;
  const auto opened = Count(hooks.OnAdOpeningEvent), closed = Count(hooks.OnAdClosedEvent);
  player.WaitForText("Meet a legend!");
  player.Tap("OpenAdvert");
  WatchAdvert(player);
  EXPECT_EQ(std::pair(opened->load(), closed->load()), std::pair(1, 1));
  EXPECT_EQ(Claims(), 0u);
}

// For ThreadSanitizer above all: here the handlers run beside the frames, as they do in the window.
TEST_F(AdvertsTest, HandlersMayRaceWithShowsAndSceneChanges) {
  player.options.waitForAdverts = false;
  // The remainders by 2, 5 and 3 mix the cases: round 6 has the catch scene, one frame and a
  // destroyed banner, round 9 the main scene, four frames and a destroyed banner.
  for (int round = 0; round < 24; ++round) {
    Load(round % 2 == 0 ? kCatchScene : kMainScene);
    for (int frame = 0; frame < round % 5; ++frame) player.Frame();
    for (int show = 0; show < 3; ++show) {
      RewardedAdController::instants->ShowRewardedAd(AdsBonusType::AutoShow);
      SkipAdvert(player);
    }
    if (round % 3 == 0) BannerAdController::DestroyBannerAd();
  }
  player.Adverts().WaitForHandlers();
  // These frames may set off further handlers, hence the second wait for them.
  player.Wait(1);
  player.Adverts().WaitForHandlers();
  Show(AdsBonusType::ViewAds);
  WatchAdvert(player);
  player.Adverts().WaitForHandlers();
  player.Wait(1);
  // After the 72 AutoShow requests, 24 rounds of three, one ordinary advert must still work and
  // pay.
  ExpectWallet(1150, 52);
}

}  // namespace
}  // namespace wyldra::test
