/*
 * Checks that a pass of the reminder scheduling replaces what the phone has stored instead of
 * adding to it. ScheduleAfterPass sets the flag the pass depends on, runs it and reads the stored
 * entries back, so the tests compare complete lists.
 */
#include "rewards/MobileNotification.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/player/GamePlayerPrefs.h"
#include "platform/text/DateTime.h"
#include "support/HubSteps.h"
#include "support/Journey.h"

namespace wyldra::test {
namespace {

using nlohmann::json;
using testing::SizeIs;

class MobileNotificationTest : public Journey {
 protected:
  MobileNotificationTest() { SignInAsGuest(player); }

  /// What the phone has stored after a pass with that tutorial flag.
  std::vector<json> ScheduleAfterPass(int tutorial) {
    GamePlayerPrefs::getInstant().SaveToturialCatchPet(tutorial);
    player.Find<MobileNotification>().Notification();
    player.Frame();
    std::vector<json> entries;
    std::ifstream file(DataDir() / "notifications.jsonl");
    // Each line holds one entry. If the file is missing the loop ends at once and the list is
    // empty.
    for (std::string line; std::getline(file, line);) entries.push_back(json::parse(line));
    return entries;
  }
};

TEST_F(MobileNotificationTest, EachPassReplacesTheFiveReminders) {
  const std::vector<json> generic = ScheduleAfterPass(0);
  ASSERT_THAT(generic, SizeIs(5));
  EXPECT_EQ(generic[4]["channel"], "channel_id_1");
  EXPECT_EQ(generic[4]["largeIcon"], "app_icon_large");
  // With the clock an hour further on, a list scheduled anew would have later fire times and could
  // not equal the first.
  player.Skip(3600);
  EXPECT_EQ(ScheduleAfterPass(2), generic) << "an unknown flag changes nothing";

  player.Find<MobileNotification>().notifyModel = {{"Title", "Text", "paw"}};
  const std::vector<json> varied = ScheduleAfterPass(1);
  ASSERT_THAT(varied, SizeIs(5));
  for (int i = 0; i < 5; ++i) {
    // The reminders fall 1, 3, 5, 7 and 9 days from now, give or take a second.
    EXPECT_NEAR(varied[i]["fireTime"].get<double>() - ToUnixSeconds(Clock::UtcNow()), (1 + 2 * i) * 86400, 1);
    EXPECT_EQ(varied[i]["channel"], "channel_id_2");
    EXPECT_EQ(varied[i]["title"], "Title");
    EXPECT_EQ(varied[i]["text"], "Text");
    EXPECT_EQ(varied[i]["largeIcon"], "paw");
  }

  player.Find<MobileNotification>().notifyModel.clear();
  // With no texts to choose from nothing is scheduled, and the five earlier reminders must be gone
  // as well.
  EXPECT_THAT(ScheduleAfterPass(1), testing::IsEmpty());
}

}  // namespace
}  // namespace wyldra::test
