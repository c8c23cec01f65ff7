/*
 * Checks what the shop, adverts, the attendance calendar, gift codes, events and achievements give
 * a player, and when they refuse. The usual path is to read the belongings, make a request and
 * compare the new balances with the bonus in its reply through ExpectPaid. Time comes from the
 * sandbox's clock, which starts at noon UTC on 1 March 2026 and is moved by Skip, so days pass
 * without waiting. World files are changed before the first connection, which starts the server.
 */
#include "server/ServerFixture.h"

namespace wyldra::server::test {
namespace {

using ServerShop = ServerFixture;
using ServerRewards = ServerFixture;

TEST_F(ServerShop, EveryOfferCostsItsPriceAndGivesItsAmount) {
  Client client = Guest();
  // Some offers need level 10, and the purses must last for the whole list.
  Sql("UPDATE players SET level = 10, gold = 100000, diamonds = 1000");
  const Json offers = client.Get("/Shop/GetItemList").Data();
  EXPECT_THAT(offers[0], HasMembers(R"({"id": 1, "name": "Ring"})"));
  for (const Json& offer : offers) {
    const char* purse = offer["coinType"] == "Gold" ? "gold" : "diamond";
    // Read anew for each offer, since the purchases before it have changed the balance and perhaps
    // the stack.
    const int balance = client.Player()[purse];
    const int count = client.Count(offer["name"]);
    // A raw plus in a query is commonly decoded as a space, so the id must be accepted behind it.
    // The exchange test sends a real plus as %2B.
    EXPECT_EQ(client.Get("/Shop/BuyItem?itemId=+" + offer["id"].dump()).Data()["name"], offer["name"]);
    EXPECT_EQ(client.Player()[purse], balance - offer["coin"].get<int>());
    EXPECT_EQ(client.Count(offer["name"]), count + offer["amount"].get<int>());
  }
}

TEST_F(ServerShop, AnExchangeMayEmptyThePurseButNothingGoesBelowZero) {
  // Exactly the price of the first exchange, which leaves 0 diamonds and turns 1000 gold into
  // 1500.
  ChangeWorld("starter.json", "/diamonds", 10);
  // A null removes the member, so the seventh item, with id 7, is no longer for sale.
  ChangeWorld("items.json", "/6/offer", nullptr);
  Client client = Guest();
  const Json offer = client.Get("/Shop/GetPackageCoinList").Data()[0];
  EXPECT_THAT(offer, HasMembers(R"({"id": 1, "payType": "Diamond", "price": 10, "gold": 500})"));
  EXPECT_THAT(client.Get("/Shop/BuyCoin?coinId=%2B1").Data(), HasMembers(R"({"diamond": 0, "gold": 1500})"));

  Sql("UPDATE players SET gold = 99");
  // The id 4294967297 is 2^32 + 1 and would become the valid id 1 if cut to 32 bits. Shop requests
  // use GET, so the verb is passed explicitly.
  ExpectRefusals(client,
                 {{"/Shop/BuyCoin?coinId=1", "Not enough diamonds"},
                  {"/Shop/BuyCoin?coinId=99", "no such offer"},
                  {"/Shop/BuyItem?itemId=1", "Not enough gold"},
                  {"/Shop/BuyItem?itemId=7", "does not sell"},
                  {"/Shop/BuyItem?itemId=27", "level 10"},
                  {"/Shop/BuyItem?itemId=4294967297", "itemId"},
                  {"/Shop/BuyItem?itemId=1%20OR%201", "itemId"},
                  {"/Shop/BuyItem", "missing"}},
                 "GET");
}

TEST_F(ServerRewards, EachAdvertOrShareTransactionPaysOnce) {
  Client client = Guest();
  // The same number is used for each action, so a payment must be remembered by action and number
  // together.
  for (const char* action : {"ViewAds", "ViewAdsToGetRing", "ShareOnFacebook", "ShareOnInstagram",
                             "ShareOnTwitter", "ShareOnDiscord"}) {
    const Json before = client.Belongings();
    const Json bonus = client.Advert(123456, action).Data();
    EXPECT_THAT(client.Advert(123456, action).Refusal(), HasSubstr("already"));
    ExpectPaid(before, client, bonus);
    // A bonus of nothing would satisfy ExpectPaid, so this makes sure that something was paid.
    EXPECT_NE(client.Belongings(), before);
  }
  EXPECT_THAT(client.Advert(1, "ViewAdsToGetRing").Data()["itemList"][0],
              HasMembers(R"({"name": "Ring", "amount": 10})"));
  // The checksum is correct for this action, which leaves the unknown name as the reason to
  // refuse.
  EXPECT_THAT(client.Advert(2, "Sing").Refusal(), HasSubstr("actionType"));
  ExpectRefusals(client, {{"/BonusAds/BonusAds?transactionId=3&actionType=ViewAds&checkSum=", "checksum"}});
}

TEST_F(ServerRewards, AnAdvertNumberPaysAgainADayAfterItLastPaid) {
  Client client = Guest();
  client.Post("/GiftCode/RetrieveGiftCode?code=SPARKLE").Data();
  client.Advert(123456, "ViewAds").Data();
  // One second short of a day is still refused, and exactly 24 hours is enough.
  Skip(24h - 1s);
  EXPECT_THAT(client.Advert(123456, "ViewAds").Refusal(), HasSubstr("already"));
  Skip(1s);
  const Json before = client.Belongings();
  const Json bonus = client.Advert(123456, "ViewAds").Data();
  ExpectPaid(before, client, bonus);
  // The day starts again from the latest payment.
  Skip(12h);
  // This is 36 hours after the first payment but 12 after the second, so it fails if the day is
  // counted from the first.
  EXPECT_THAT(client.Advert(123456, "ViewAds").Refusal(), HasSubstr("already"));
  // Other things still pay once.
  Skip(48h);
  EXPECT_THAT(client.Post("/GiftCode/RetrieveGiftCode?code=SPARKLE").Refusal(), HasSubstr("already used"));
}

TEST_F(ServerRewards, BalancesStopShortOfWhatAClientCannotRead) {
  Client client = Guest();
  // Nine below the limit. The advert must still succeed, with the balance held at 999,999,999
  // instead of the payment being refused.
  Sql("UPDATE players SET gold = 999999990");
  client.Advert(1, "ViewAds").Data();
  EXPECT_EQ(client.Player()["gold"], 999'999'999);
}

TEST_F(ServerRewards, TheCalendarTurnsAtThePlayersMidnightAndStartsOver) {
  Client client = Connect();
  // Asks the server on each call, so it follows the clock as it is skipped.
  const auto log = [&] { return client.Post("/AttendanceRewards/GetLogReward").Data(); };
  const std::string claim = "/AttendanceRewards/Claim";
  // Connect is used above because Guest would sign in with time zone 0. Noon UTC is 21:00 at +9,
  // three hours before the player's midnight.
  client.SignIn(9);  // 21:00 there
  const Json days = client.Get("/AttendanceRewards/GetList").Data();
  // Stops the test on a wrong size, because the list is indexed below.
  ASSERT_EQ(days.size(), 28);
  EXPECT_THAT(days[0], HasMembers(R"({"day": 1, "claimType": "Coin", "coinType": "Gold", "coin": 200})"));
  EXPECT_THAT(days[2],
              HasMembers(R"({"claimType": "Item", "itemName": "Apple", "quanlity": 5, "coinType": null})"));

  client.Post(claim).Data();
  EXPECT_EQ(client.Player()["gold"], 1200);
  Skip(3h - 1s);
  ExpectRefusals(client, {{claim, "already"}});
  Skip(1s);
  // In this list 1 stands for a claimed day, 2 for one open today and 0 for one missed.
  EXPECT_THAT(log(), HasMembers(R"({"dateReceivedList": [1, 2], "toDay": 2})"));
  // Day 2 passes unclaimed, yet day 3 can be claimed and adds its 5 apples to the starting 10.
  Skip(24h);
  client.Post(claim).Data();
  EXPECT_EQ(client.Count("Apple"), 15);
  EXPECT_THAT(log(), HasMembers(R"({"dateReceivedList": [1, 0, 1], "toDay": 3})"));
  // Day 3 plus 26 is day 29, one past the 28 days, so the calendar is back at day 1 with an empty
  // record.
  Skip(26 * 24h);
  EXPECT_THAT(log(), HasMembers(R"({"dateReceivedList": [2], "toDay": 1})"));
}

TEST_F(ServerRewards, TravellingWestDoesNotReopenTheFirstDay) {
  Client client = Connect();
  // At +12 noon UTC is already midnight of 2 March. Signing in at -12 moves the player back to 1
  // March, where the claim must not open again.
  client.SignIn(12);
  client.Post("/AttendanceRewards/Claim").Data();
  client.SignIn(-12);
  ExpectRefusals(client, {{"/AttendanceRewards/Claim", "already"}});
}

TEST_F(ServerRewards, AGiftCodePaysEachPlayerOnceWithinItsDates) {
  Client client = Guest();
  const Json before = client.Belongings();
  // Case and a trailing space do not matter, so this uses up WELCOME for the player.
  const Json gift = client.Redeem("welcome%20").Data();
  EXPECT_EQ(client.Redeem("WELCOME").Refusal(), "Code already used");
  EXPECT_EQ(client.Redeem("LAUNCHDAY").Refusal(), "Not within the reward date");
  EXPECT_EQ(client.Redeem("").Refusal(), "Code does not exist");
  // Checked after the refusals, so a refused code that paid anything would be noticed.
  ExpectPaid(before, client, gift);
  EXPECT_EQ(Guest("other").Redeem("WELCOME").Data(), gift);
}

TEST_F(ServerRewards, AnEventIsListedWhileItRunsAndItsPictureIsServed) {
  // The first run ended in February. The run listed below starts seven days after this date, so
  // the dates are those of the current round.
  ChangeWorld("events.json", "/0/start", "2026-02-22T00:00:00Z");
  ChangeWorld("events.json", "/0/days", 2);
  Client client = Guest();
  const Json event = client.Get("/Event/GetListEventToday").Data().at(0);
  EXPECT_THAT(event,
              HasMembers(R"({"startDate": "2026-03-01T00:00:00Z", "endDate": "2026-03-03T00:00:00Z"})"));
  // Fetched by a client that has not signed in, and outside "/api", so pictures need no token.
  const Reply picture = Connect().Send("GET", "/" + event["imageStart"].get<std::string>());
  EXPECT_EQ(picture.contentType, "image/png");
  EXPECT_TRUE(picture.body.starts_with("\x89PNG"));

  // From noon on 1 March this lands exactly on the end date, which no longer belongs to the event.
  Skip(36h);
  EXPECT_EQ(client.Get("/Event/GetListEventToday").Data(), Json::array());
}

TEST_F(ServerRewards, AchievementsCountWhatThePlayerDid) {
  Client client = Guest();
  for (int i = 0; i < 5; ++i) client.Catch(client.GenerateWildPet()).Data();
  const Json achievements = client.Get("/Achievement/GetAchievementUserList").Data();
  EXPECT_THAT(achievements[0], HasMembers(R"({"achievementType": "Catch", "value": 5, "quality": 1})"));
  EXPECT_THAT(achievements[2], HasMembers(R"({"achievementType": "Battle", "value": 0, "quality": 0})"));
}

}  // namespace
}  // namespace wyldra::server::test
