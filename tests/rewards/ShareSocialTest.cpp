/*
 * Checks when sharing the game earns a bonus: which level, waiting time, application and result
 * lead to a claim, and that a share cut short by a scene change or a failed screenshot leads to
 * none. The table test feeds results straight into ProcessShared, while the others go through the
 * share button.
 */
#include "rewards/ShareSocial.h"

#include "core/player/GamePlayerPrefs.h"
#include "platform/device/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Text.h"
#include "support/HubSteps.h"
#include "support/Journey.h"

namespace wyldra::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;

class ShareSocialTest : public Journey {
 protected:
  ShareSocialTest() { SignInAsGuest(player); }
};

TEST_F(ShareSocialTest, TheRewardDependsOnLevelWaitAndApplication) {
  struct Case {
    int level;
    std::chrono::seconds elapsed;
    const char* target;
    // Empty when no claim is expected; the loop takes its first character as the sign for that.
    const char* action;
    const char* timeLeft;
    ShareResult result = ShareResult::Shared;
  };
  // Level 10 waits one hour and level 11 two, and a wait that is exactly over counts. After 54:53
  // of an hour 5:07 remain, shown without padding as 0:5:7. A target naming both Discord and
  // Twitter counts as Twitter, and "Facebook" with a capital earns nothing.
  const Case cases[] = {
      {10, 1h, "com.facebook.app", "ShareOnFacebook", ""},
      {10, 54min + 53s, "com.facebook.app", "", "0:5:7"},
      {11, 1h, "notes", "", "1:0:0"},
      {11, 2h, "discord.twitter", "ShareOnTwitter", ""},
      {1, 9h, "Facebook", "", ""},
      {1, 9h, "discord", "", "", ShareResult::Unknown},
      {1, 0h, "discord", "", "", ShareResult::NotShared},
  };
  // Stored times are whole seconds, so the boundary needs a clock that stands on one.
  const DateTime now = std::chrono::sys_days(2026y / 3 / 1) + 13h;
  Runtime::Current().wallClock = [now] { return now; };
  GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  ShareSocial& sharing = player.Find<ShareSocial>();

  for (const Case& share : cases) {
    SCOPED_TRACE(&share - cases);
    const auto record = prefs.GetUserInfo();
    record->level = share.level;
    prefs.SaveUserInfo(record);
    prefs.SaveTimeShared(now - share.elapsed);
    // Cleared so that the time left from an earlier case cannot pass for this one's.
    sharing.timeRemain->text.clear();
    const std::size_t earlierClaims = player.Network().Sent("/BonusAds").size();

    sharing.ProcessShared(share.result, share.target);
    player.Wait(0.2f);
    const bool isRewarded = *share.action != 0;
    const std::vector<HttpRequest> claims = player.Network().Sent("/BonusAds");
    // A rewarded share adds one claim, any other none. It must stop here on a mismatch, since
    // back() below needs a claim to exist.
    ASSERT_EQ(claims.size(), earlierClaims + isRewarded);
    if (isRewarded) {
      EXPECT_THAT(claims.back().url, HasSubstr(share.action));
    }
    // A reward starts the wait again from now; without one the stored time stays as it was.
    EXPECT_EQ(prefs.GetTimeShared(), isRewarded ? now : now - share.elapsed);
    EXPECT_EQ(sharing.timeRemain->text, share.timeLeft);
  }
}

TEST_F(ShareSocialTest, AShareThatOutlastsItsSceneEndsQuietly) {
  player.Tap("DoShared");
  player.Frame();
  // The scene goes while the choice of application is still open, so the answer arrives when the
  // part that asked for it no longer exists.
  Scenes::Load("LoadingScene");
  player.TapWhenReady("Discord");
  ReachHub(player);
  EXPECT_THAT(player.Network().Sent("/BonusAds"), IsEmpty());
}

TEST_F(ShareSocialTest, AScreenshotThatCannotBeSavedIsNotShared) {
  // A directory with something in it takes the picture's place, so the file can neither be written
  // nor put there by a simple removal.
  std::filesystem::create_directories(Device::CachePath("Wyldra.png") / "in the way");
  player.Tap("DoShared");
  player.Wait(0.2f);
  EXPECT_FALSE(player.CanTap("Discord"));
}

}  // namespace
}  // namespace wyldra::test
