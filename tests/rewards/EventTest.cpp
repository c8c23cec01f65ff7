/*
 * Checks the event popup that greets the player when the hub starts, and the login count sent to
 * the server. StartHubWith prepares the event list, moves the clock on and restarts the game, so
 * each call stands for a new visit. The clock matters because a day's events are offered only
 * once.
 */
#include <nlohmann/json.hpp>

#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/ui/Image.h"
#include "rewards/events/EventPopUp.h"
#include "support/HubSteps.h"
#include "support/Journey.h"

namespace wyldra::test {
namespace {

using nlohmann::json;

class EventTest : public Journey {
 protected:
  EventTest() { SignInAsGuest(player); }

  // The default of 24 hours gives each start a fresh day. With 1 hour, as in
  // ADayWithoutEventsIsUsedUp, the start falls in a day already used up and no popup comes.
  void StartHubWith(const json& events, double hoursLater = 24) {
    player.Network().Answer("/GetListEventToday", json{{"code", "OK"}, {"data", events}}.dump());
    player.Skip(hoursLater * 3600);
    player.Restart();
    WaitForHub(player);
  }
};

TEST_F(EventTest, TheFirstEventShowsInLocalTimeAndSurvivesAnUnreadableDate) {
  // In this notation the sign counts westwards, so -2 means two hours ahead of UTC and 10:00
  // becomes 12:00. The C library takes up the change with tzset.
  setenv("TZ", "EAST-2", 1);
  tzset();
  StartHubWith(
      {{{"name", "First"}, {"startDate", "2023-05-01T10:00:00"}, {"endDate", "soon"}}, {{"name", "Second"}}});
  EXPECT_TRUE(player.Sees("First"));
  EXPECT_FALSE(player.Sees("Second"));
  EXPECT_TRUE(player.Sees("Start: 2023/05/01   12:00\nEnd: ?"));
}

TEST_F(EventTest, ThePopupDimsTheHubsPointerUntilItCloses) {
  constexpr const char* kPointer = "Go for a walk and catch a wild pet!";
  StartHubWith({{{"name", "Fair"}}});
  ASSERT_TRUE(FindByName("clickPetCap"));
  EXPECT_TRUE(player.Sees("Fair"));
  EXPECT_FALSE(player.Sees(kPointer));
  EXPECT_FALSE(player.CanTap("GotoPetCaptureScene"));
  player.Tap("CloseEventPopUp");
  player.Wait(1);
  EXPECT_TRUE(player.Sees(kPointer));
  EXPECT_TRUE(player.CanTap("GotoPetCaptureScene"));
}

TEST_F(EventTest, ADayWithoutEventsIsUsedUp) {
  // An empty list opens nothing but still counts as the day's offer, so the event that turns up an
  // hour later is not shown.
  StartHubWith(json::array());
  EXPECT_FALSE(player.CanTap("CloseEventPopUp"));
  StartHubWith({{{"name", "Late"}}}, 1);
  EXPECT_FALSE(player.CanTap("CloseEventPopUp"));
}

TEST_F(EventTest, ABadPictureLeavesTheTemplatePicture) {
  const std::filesystem::path local = DataDir() / "http.png";
  ASSERT_TRUE(Picture(8, 8).SavePng(local));
  player.Network().Answer("huge.png", Picture(Picture::kMaxSide + 1, 1).EncodePng());
  player.Network().Answer("text.png", "<html>");
  player.Network().Answer("http://elsewhere.example/good.png", ReadFile(local).value());

  // In turn: a picture that is not there, one a single pixel too wide, text instead of a picture,
  // a good picture at a local file address, and the same picture from the web. The local file has
  // "http" in its name, so looking for those letters anywhere in the address would wrongly let it
  // through.
  const std::pair<std::string, bool> cases[] = {{"pictures/missing.png", false},
                                                {"huge.png", false},
                                                {"text.png", false},
                                                {"file://" + local.string(), false},
                                                {"http://elsewhere.example/good.png", true}};
  for (const auto& [address, isShown] : cases) {
    SCOPED_TRACE(address);
    StartHubWith({{{"name", "Fair"}, {"imageStart", address}}});
    EXPECT_TRUE(player.Sees("Fair"));
    // A picture that was loaded is named after its address; "flag" is the one the popup was built
    // with.
    EXPECT_EQ(player.Find<EventPopUp>().eventImage->sprite->name, isShown ? address : "flag");
  }
}

TEST_F(EventTest, TheLoginCountCarriesTheUtcDate) {
  // Thirteen hours ahead of UTC the local date is already the next day from 11:00 UTC on, yet the
  // request must carry the UTC date.
  setenv("TZ", "EAST-13", 1);
  tzset();
  // The count is not sent at once, but must have gone out within the next five seconds.
  EXPECT_THAT(player.Network().Sent("/LoginCount"), testing::IsEmpty());
  player.Wait(5);
  const HttpRequest request = player.Network().Sent("/LoginCount").at(0);
  EXPECT_EQ(request.method, "GET");
  EXPECT_THAT(request.url,
              testing::HasSubstr("?date=20260301&deviceId=" + Device::UniqueIdentifier() + "&checkSum="));
}

}  // namespace
}  // namespace wyldra::test
