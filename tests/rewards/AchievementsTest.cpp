/*
 * Checks that an achievement list sent along with an error code is still shown besides the error
 * message, and that opening the panel twice does not double its entries.
 */
#include "core/player/UserInforRepository.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/achievements/AchievementContent.h"
#include "rewards/achievements/AchievementController.h"
#include "support/HubSteps.h"
#include "support/Journey.h"

namespace wyldra::test {
namespace {

using AchievementsTest = Journey;

TEST_F(AchievementsTest, ARefusedListIsShownAsReceivedAndOnceHoweverOftenThePanelOpens) {
  SignInAsGuest(player);
  player.Network().Answer("/Achievement/", R"({"code":"ERROR","data":[{"achievementType":"Swim"}]})");
  UserInforRepository::Instance->GetUserInformation();
  player.WaitForText(kServerError);

  // Changed after the reply has arrived, so the panel must take the name when it opens and not
  // when the data came in.
  UserInforRepository::Instance->userInfor->fullName = "Mira Moss";
  AchievementController& panel = player.Find<AchievementController>();
  panel.OpenAchievementCanvas();
  panel.OpenAchievementCanvas();
  EXPECT_EQ(panel.userName->text, "Mira Moss");
  ASSERT_THAT(FindAllByType<AchievementContent>(), testing::SizeIs(1));
  EXPECT_EQ(AchievementContent::instance->iconImg->sprite->name, "star");
}

}  // namespace
}  // namespace wyldra::test
