/*
 * Plays battles through the game's own screens and checks what the player sees against the
 * requests sent, the saved streaks and the gold held by the server. The fixture brings a player to
 * the tournaments before each test, which then picks a team, fights, quits or lets time run out.
 * Later tests spoil the report of the result and follow it until it is answered, so that a win is
 * paid once whatever happens to the reply. Order matters: the network must be spoilt before the
 * match ends, and a match's report must be looked up before the next match replaces its id.
 */
#include "battle/field/AIPetSpeedBattleController.h"
#include "battle/hud/BattlingUIControl.h"
#include "battle/hud/IconPetControl.h"
#include "battle/match/AIBattleController.h"
#include "battle/match/BattleController.h"
#include "battle/panels/BattleSceneManager.h"
#include "battle/requests/CreateBattleRepository.h"
#include "core/SceneNames.h"
#include "core/Texts.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/GlobalControl.h"
#include "core/player/UserInforRepository.h"
#include "core/requests/SystemConfig.h"
#include "core/requests/Until.h"
#include "platform/text/Culture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInspector.h"
#include "support/BattleSteps.h"
#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/ShopSteps.h"

namespace wyldra::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// These fragments serve both to pick out sent requests and to choose which requests the scripted
// network spoils, so a changed path must be changed here too.
constexpr char kCreate[] = "/Battle/CreateBattle";
constexpr char kReport[] = "/Battle/SaveResultBattle";
/// What the phone says when it has no network.
constexpr char kOffline[] = "No internet connection, please connect and try again!";

// Holds what the tests share: readings of gold and preferences, the check of a match's report, and
// the state that a new match must start from.
class Battle : public Journey {
 protected:
  void SetUp() override { ReachTournamentsWithATeam(*this); }

  GamePlayerPrefs& Prefs() { return GamePlayerPrefs::getInstant(); }
  // Asks the server itself and not the game's own copy, so a payment shows up even while the phone
  // is offline or the report's reply is lost.
  int Gold() { return player.AskServer("/UserInfor/UserInfor")["data"]["gold"]; }

  /// Expects that the match has sent one report, signed, and returns its URL.
  std::string TheReport(const std::string& status, const std::string& isOutGame) {
    // The id comes from the last creation reply that the scene holds, so call this before another
    // match is started.
    const std::string id = std::to_string(player.Find<CreateBattleRepository>().reponse.data.battleInfor.id);
    // The closing "&" keeps one id from matching a longer one: "?battleId=1&" does not find battle
    // 12.
    const std::vector<HttpRequest> sent = player.Network().Sent("?battleId=" + id + "&");
    // A failed count does not stop the test, but with nothing sent the at(0) below throws and ends
    // it.
    EXPECT_EQ(sent.size(), 1u);
    // The signature covers the id, the status and a fixed 1, joined by bars with the key last: for
    // battle 7 won, the text hashed starts "7|Won|1|".
    const std::string checksum = Until::CreateMD5(id + "|" + status + "|1|" + SystemConfig::SecretKey());
    // The match stops at "modeBattle=", because the mode and the two health sums differ by test;
    // callers check them on the returned URL.
    EXPECT_THAT(sent.at(0).url,
                HasSubstr(kReport + ("?battleId=" + id) + "&battleStatus=" + status +
                          "&isOutGame=" + isOutGame + "&checksum=" + checksum + "&modeBattle="));
    return sent.at(0).url;
  }

  /// The victory or the defeat popup is up.
  bool SeesAResult() { return player.Sees("VICTORY!") || player.Sees("DEFEAT"); }

  // Leaving takes two taps, one to open the confirmation and one to accept it. The result is
  // reported as "Lost" with isOutGame "True".
  void Quit() {
    player.TapWhenReady("OpenPopupConfirmOutGame");
    player.TapWhenReady("QuitBattle");
    player.Wait(1);
  }

  // Checks the clock, counters, field, buttons, icons and health together, so that anything left
  // over from an earlier match shows up. It must run before a pet is sent or time passes.
  void ExpectAFreshMatch() {
    const BattlingUIControl& display = player.Find<BattlingUIControl>();
    EXPECT_EQ(display.timeBattleText->text, "5:00");
    for (const Ref<Text>& counter :
         {display.powerAmount, display.shieldAmount, display.aiPowerCount, display.aiShieldCount})
      EXPECT_EQ(counter->text, "2");
    EXPECT_EQ(player.Where("Pet").size(), 1u) << "only the computer's first pet";
    EXPECT_FALSE(FindByTag("Shield"));
    EXPECT_EQ(player.Where("SpawnPetToFight").size(), 3u);
    std::vector<bool> covered;
    for (const auto& icon : FindAllByType<IconPetControl>()) covered.push_back(icon->imgBlock->IsActive());
    // Six icons are expected in this order, with only the last two covered.
    EXPECT_THAT(covered, testing::ElementsAre(false, false, false, false, true, true));
    // Each side starts with three pets of 100 health, hence 300.
    EXPECT_EQ(player.Find<BattleController>().GetSumHealth(), 300);
    EXPECT_EQ(player.Find<AIBattleController>().GetSumHealth(), 300);
  }
};

// Goes through the lessons in order, wins, and starts a rematch from the result screen.
TEST_F(Battle, TheTutorialLeadsToAWinItsRewardAndARematch) {
  const int goldBefore = Gold();
  EXPECT_TRUE(player.Sees("Choose a tournament"));
  PickTeam(player, Tournament::Power);
  player.WaitForText("Start the battle!");
  player.Tap("CreateBattle");
  WaitForMatch(player);
  const std::string creation = player.Network().Sent(kCreate).at(0).url;
  // The ids are sent as the text "1, 2, 3", with the comma and space escaped as "%2C%20". With no
  // streak any level from 1 to 3 will do, so the pattern leaves it open.
  EXPECT_THAT(creation, testing::ContainsRegex("\\?petUserIdList=1%2C%202%2C%203&battleType=PowerBattle&"
                                               "levelOfDifficult=[1-3]&continuousWinBattle=0$"));
  ExpectAFreshMatch();

  // The order is that of the hints: the loop expects each hint to be up already when its turn
  // comes, and to be gone 0.6 s after the player does as it says.
  const std::pair<const char*, std::function<void()>> lessons[] = {
      {"Tap a pet", [&] { SendPet(player); }},
      {"to dodge", [&] { Flick(player, Way::Right); }},
      {"Tap to attack", [&] { Shoot(player); }},
      {"Swipe up", [&] { Flick(player, Way::Up); }},
      {"Swipe down", [&] { Flick(player, Way::Down); }}};
  for (const auto& [hint, act] : lessons) {
    EXPECT_TRUE(player.Sees(hint)) << hint;
    // The tutorial counts as done only after the last lesson, so the flag must still be 0 on each
    // pass and 1 after the loop.
    EXPECT_EQ(Prefs().GetToturialBattle(), 0);
    act();
    player.Wait(0.6f);
    EXPECT_FALSE(player.Sees(hint)) << hint;
  }
  EXPECT_EQ(Prefs().GetToturialBattle(), 1);

  PlayMatch(player);
  player.WaitForText("VICTORY!");
  EXPECT_FALSE(player.Sees("Time is up!"));
  EXPECT_TRUE(player.Sees("Level them up"));
  OpenReward(player);
  TheReport("Won", "False");
  EXPECT_EQ(Prefs().GetContinuousWinBattle(), 1);
  EXPECT_EQ(GlobalControl::Instance->battleAmountWin, 1);
  EXPECT_EQ(player.Where("Marker").size(), 1u);
  // The sum on the reward screen must be what the server added: with 500 before and 620 after, the
  // text "120" must be there.
  EXPECT_THAT(player.Texts(), testing::Contains(std::to_string(Gold() - goldBefore)));

  // By now the token has expired, so the rematch must carry the renewed one.
  player.Skip(3600);
  player.Tap("Play again");
  WaitForMatch(player);
  const HttpRequest rematch = player.Network().Sent(kCreate).at(1);
  // The rematch repeats the first request unchanged. It still says continuousWinBattle=0, although
  // the win has just raised the saved streak to 1.
  EXPECT_EQ(rematch.url, creation);
  // The preferences are read after the rematch was created, so this compares the header with the
  // token as renewed.
  EXPECT_THAT(rematch.headers,
              testing::Contains(testing::Pair("Authorization", EndsWith(Prefs().GetAccessToken()))));
  ExpectAFreshMatch();
}

// Gives all three pets a 27-character name and follows it across the battle's screens.
TEST_F(Battle, ALongNameIsShownWholeInTheListTheSlotsOnTheButtonsAndOnTheCard) {
  constexpr char kName[] = "Bartholomew the Magnificent";
  for (const int pet : {1, 2, 3}) {
    player.AskServer(
        "/Pets/GiveNameForPet?petUserId=" + std::to_string(pet) + "&petName=Bartholomew%20the%20Magnificent",
        "POST");
  }
  // The names were changed on the server behind the game's back, so the game goes through its
  // loading scene again before they are looked for.
  player.TapWhenReady("GoToLoadingScene");
  player.WaitForScene("MainScene");
  ReachTournaments(player);
  const auto expectWhole = [&](const char* where, std::size_t count) {
    // Whole texts are compared, so a name that was cut short or given an ellipsis is not counted.
    EXPECT_EQ(std::ranges::count(player.Texts(), kName), count) << where;
    EXPECT_THAT(player.Audit(), testing::IsEmpty()) << where;
  };
  player.TapWhenReady("SelectTournament");
  player.Wait(1);
  expectWhole("the list", 3);
  for (int pick = 0; pick < 3; ++pick) player.TapWhenReady("SelectBattlePet");
  expectWhole("the slots", 3);
  player.Tap("CreateBattle");
  WaitForMatch(player);
  // Three buttons and one card make four; once a pet is sent, the buttons' names are gone and the
  // card's remains.
  expectWhole("the buttons and the card", 4);
  SendPet(player);
  player.Wait(1);
  expectWhole("the card", 1);
}

// A speed battle teaches sending, dodging and attacking but not the two swipes. The tutorial
// therefore stays unfinished, and the next visit starts it from "Choose a tournament".
TEST_F(Battle, ASpeedBattleLeavesTheTutorialToBeginAgainAtTheNextVisit) {
  StartMatch(player, Tournament::Speed);
  SendPet(player);
  Flick(player, Way::Right);
  player.Wait(0.6f);
  EXPECT_TRUE(player.Sees("Tap to attack"));
  Shoot(player);
  player.Wait(0.6f);
  for (const char* hint : {"Tap to attack", "Swipe up", "Swipe down"})
    EXPECT_FALSE(player.Sees(hint)) << hint;
  EXPECT_EQ(Prefs().GetToturialBattle(), 0);

  Quit();
  player.TapWhenReady("GoToLoadingScene");
  player.WaitForScene("MainScene");
  ReachTournaments(player);
  EXPECT_TRUE(player.Sees("Choose a tournament"));

  // Once it is done, no hint comes back.
  Prefs().SaveToturialBattle(1);
  player.TapWhenReady("GoToLoadingScene");
  player.WaitForScene("MainScene");
  ReachTournaments(player);
  EXPECT_FALSE(player.Sees("Choose a tournament"));
  StartMatch(player, Tournament::Power);
  EXPECT_FALSE(player.Sees("Tap a pet"));
}

// Three wins in a row ask for level 3 and bring the hard computer. The player sends pets but never
// moves or shoots.
TEST_F(Battle, APlayerOnAStreakWhoNeverMovesLosesToTheHardComputer) {
  Prefs().SavContinuousWinBattle(3);
  StartMatch(player, Tournament::Speed);
  EXPECT_THAT(player.Network().Sent(kCreate).at(0).url,
              EndsWith("&battleType=SpeedBattle&levelOfDifficult=3&continuousWinBattle=3"));
  EXPECT_TRUE(FindByName("Leaves"));
  // The first pet can go in at once; the others must wait until the one before has fallen and the
  // game asks for the next.
  for (int pet = 0; pet < 3; ++pet) {
    if (pet > 0) player.WaitForText("Send in your next pet!", 60);
    SendPet(player);
  }
  player.WaitForText("DEFEAT", 60);
  OpenReward(player);
  // The pattern lets the player's remaining health be a single digit, with or without decimals: 0
  // or 4.5 passes, 12 does not. The computer was never attacked, so it keeps its full 300.
  EXPECT_THAT(
      TheReport("Lost", "False"),
      testing::ContainsRegex("modeBattle=2&sumHealthPetUser=[0-9](\\.[0-9]+)?&sumHealthPetCompetitor=300$"));
  // A loss ends the streak of wins and begins one of losses.
  EXPECT_EQ(Prefs().GetContinuousWinBattle(), 0);
  EXPECT_EQ(Prefs().GetContinuousLostBattle(), 1);

  player.Tap("OK");
  player.TapWhenReady("GoToLoadingScene");
  player.WaitForScene("MainScene");
}

// Two rules read the same streaks. The computer's play changes at two in a row, while the level
// asked of the server is fixed at three: two losses give an easy computer but any level, and three
// losses also give level 1.
TEST_F(Battle, TheStreaksSetTheComputersPlayAndTheTeamAskedForEachByItsOwnRule) {
  struct Case {
    int wins, losses;
    const char* level;
    Difficulty computer;
  };
  for (const auto [wins, losses, level, computer] :
       {Case{0, 2, "[1-3]", Difficulty::Easy}, Case{0, 3, "1", Difficulty::Easy},
        Case{2, 0, "[1-3]", Difficulty::Hard}}) {
    SCOPED_TRACE(testing::Message() << wins << " wins, " << losses << " losses");
    // Each case ends by quitting, which counts as a loss, so both streaks are cleared before the
    // next case sets its own.
    Prefs().ResetContinuousWinBattle();
    Prefs().ResetContinuousLostBattle();
    Prefs().SavContinuousWinBattle(wins);
    Prefs().SavContinuousLostBattle(losses);
    StartMatch(player, Tournament::Power);
    // Requests of earlier cases stay in the list, so the newest is the one to read.
    EXPECT_THAT(player.Network().Sent(kCreate).back().url,
                testing::ContainsRegex(std::string("&levelOfDifficult=") + level +
                                       "&continuousWinBattle=" + std::to_string(wins) + "$"));
    const AIBattleController& opponent = player.Find<AIBattleController>();
    EXPECT_EQ(opponent.GetModeBattleSpeed(), static_cast<int>(computer));
    EXPECT_EQ(static_cast<bool>(FindByName("Leaves")), computer == Difficulty::Hard);
    Quit();
    EXPECT_THAT(TheReport("Lost", "True"),
                HasSubstr("&modeBattle=" + std::to_string(static_cast<int>(computer))));
  }
}

// One pet falls and the other two are never sent, so the match can end only by the clock.
TEST_F(Battle, AtTheTimeLimitAFallenPetsHealthStillCounts) {
  StartMatch(player, Tournament::Speed);
  player.Wait(30);
  SendPet(player);
  const PetSpeedBattleController& fighter = *player.Find<BattleController>().myPettBallte;
  player.WaitUntil([&] { return fighter.State() == FighterState::Die; }, 200);
  // Copied at the moment of death, to be compared with the report that goes out minutes later.
  const float lastHealth = fighter.health;
  // The clock counts up to its limit of five minutes, so 4:59 is the last moment at which no
  // report may have been sent.
  player.WaitForText("4:59", 300);
  EXPECT_THAT(player.Network().Sent(kReport), testing::IsEmpty());
  player.WaitForText("Time is up!", 2);
  EXPECT_TRUE(player.Sees("DEFEAT"));
  OpenReward(player);
  // The two pets kept back add 100 each to what the fallen one had: 3.5 left would make 203.5.
  // That is below the computer's untouched 300, so the match is lost.
  EXPECT_THAT(TheReport("Lost", "False"),
              EndsWith("modeBattle=0&sumHealthPetUser=" + Culture::Real(lastHealth + 200) +
                       "&sumHealthPetCompetitor=300"));
}

TEST_F(Battle, ATournamentTappedWhileItsPanelSlidesInIsChosen) {
  player.TapWhenReady("GoToLoadingScene");
  player.WaitForScene("MainScene");
  player.TapWhenReady("GoToBattleScene");
  player.WaitForScene(kBattleScene);
  // A reference, not a copy, so that it follows the panel: it is read once on the way in and again
  // after the tap.
  const Vec2& at = RectTransform::Of(*FindByName("ChooseBattlePanel")).anchoredPosition;
  std::optional<Vec2> card;
  // The condition also stores the point it finds, so the card is aimed at as soon as it can be,
  // before the panel has come to rest.
  player.WaitUntil([&] { return (card = UiInspector::AimAt("SelectTournament").point).has_value(); });
  // Had the panel already arrived, the rest would prove nothing about a tap during the slide, so
  // the test stops here.
  ASSERT_NE(at, BattleSceneManager::kPanelShown) << "the panel must still be on its way";
  // A finger that rests a tenth of a second on the card, as a player's does.
  player.Swipe(*card, *card, 0.1f);
  player.Wait(1);
  EXPECT_TRUE(player.CanTap("SelectBattlePet")) << player.Describe();
  // The panel must end where it is put away; a slide that carried on after the choice would leave
  // it shown.
  EXPECT_EQ(at, BattleSceneManager::kPanelParked);
}

// Leaves at an awkward moment, with a pet still to come and a shield up, to see that none of it
// reaches the next match.
TEST_F(Battle, QuittingGoesBackToTheTournamentsAndTheNextMatchStartsClean) {
  StartMatch(player, Tournament::Power);
  SendPet(player);
  Flick(player, Way::Up);
  // The player leaves while the computer's second pet is on its way and a shield has just been raised.
  player.Find<AIPetSpeedBattleController>().Hit(95, "");
  player.Wait(3);
  Flick(player, Way::Down);
  Quit();
  EXPECT_FALSE(player.Sees("DEFEAT"));
  player.Wait(2);
  EXPECT_FALSE(FindByTag("Pet"));
  TheReport("Lost", "True");

  StartMatch(player, Tournament::Power);
  ExpectAFreshMatch();
  Quit();
  // Nobody was hit in the second match, so damage carried over from the first would show as a sum
  // below 300.
  EXPECT_THAT(TheReport("Lost", "True"), EndsWith("sumHealthPetUser=300&sumHealthPetCompetitor=300"));
  EXPECT_EQ(Prefs().GetContinuousLostBattle(), 2);
  EXPECT_EQ(GlobalControl::Instance->battleAmountLost, 2);
}

// Both matches here end in a report that fails, one at the time limit and one by quitting.
TEST_F(Battle, AFailedReportLeavesAWayOutThatTheNextMatchDoesNotShow) {
  player.Network().Fail(kReport);
  StartMatch(player, Tournament::Speed);
  SendPet(player);
  // Only one pet is sent, so the match may run its full 300 s; the wait adds a margin.
  player.WaitForText("Network error", 310);
  player.TapWhenReady("ClosePopUp");
  player.TapWhenReady("Leave");
  TheReport("Lost", "False");

  StartMatch(player, Tournament::Speed);
  EXPECT_FALSE(player.CanTap("Leave"));
  // The failed report keeps the player in the battle after the first quit. Once the message is
  // closed, a second quit gets out, and it sends no second report.
  Quit();
  player.TapWhenReady("ClosePopUp");
  Quit();
  EXPECT_TRUE(player.CanTap("SelectTournament"));
  TheReport("Lost", "True");
  // Losses are counted when a report is answered; neither was, so the streak stays at 0.
  EXPECT_EQ(Prefs().GetContinuousLostBattle(), 0);
}

// The first quit waits on the held report and the second gets out without it. The answer then
// arrives during another match: it must count the loss but put no result on the screen.
TEST_F(Battle, AReportThatIsAnsweredLateLeavesTheNextMatchAlone) {
  player.Network().Hold(kReport);
  StartMatch(player, Tournament::Speed);
  Quit();
  Quit();
  StartMatch(player, Tournament::Speed);
  player.Network().Restore();
  player.Wait(1);
  EXPECT_EQ(Prefs().GetContinuousLostBattle(), 1);
  EXPECT_FALSE(player.Sees("DEFEAT"));
  EXPECT_TRUE(player.CanTap("SpawnPetToFight"));
}

TEST_F(Battle, AReplyThatCannotBePlayedStartsNoMatch) {
  const std::string fox = R"({"classPets": "Fox", "rarity": "Rare", "element": "Fire"})";
  const std::string unicorn = R"({"classPets": "Unicorn", "rarity": "Rare", "element": "Fire"})";
  const std::string two = fox + "," + fox, three = two + "," + fox;
  // The player's three pets are always sound, so a refusal can come only from the code or from the
  // opponents.
  const auto reply = [&](const std::string& code, const std::string& opponents) {
    return R"({"code": ")" + code + R"(", "data": {"petUserList": [)" + three +
           R"(], "petCompetitorList": [)" + opponents + "]}}";
  };

  PickTeam(player, Tournament::Power);
  // The four bodies are an error code, one opponent too few, a third opponent of a class that
  // cannot be played, and text that is not JSON.
  for (const std::string& body :
       {reply("ERROR", three), reply("OK", two), reply("OK", two + "," + unicorn), std::string("<html>")}) {
    player.Network().Answer(kCreate, body, 1);
    player.TapWhenReady("CreateBattle");
    player.Wait(4);
    EXPECT_TRUE(player.Sees("Server error")) << body;
    EXPECT_FALSE(FindByTag("Pet")) << body;
    player.Tap("ClosePopUp");
  }

  // Holding the reply keeps the first press unanswered while the second comes.
  player.Network().Hold(kCreate);
  player.TapWhenReady("CreateBattle");
  player.Tap("CreateBattle");
  player.Network().Restore();
  WaitForMatch(player);
  // Four unusable replies and this one make five requests.
  EXPECT_EQ(player.Network().Sent(kCreate).size(), 5u) << "the second press sends nothing";
  ExpectAFreshMatch();
}

TEST_F(Battle, AWinWhoseReportGoesUnansweredIsPaidOnceOnTheWayOutOrAtTheNextStart) {
  ScriptedNetwork& network = player.Network();
  // serverActs marks the cases in which the server handles the report and only the reply is lost,
  // so the gold is there before the game knows. restart closes the game instead of walking out to
  // the hub.
  struct Case {
    const char* name;
    std::function<void()> spoil;
    const char* words;
    bool serverActs;
    bool restart;
  };
  // The network stays spoilt until the player is out of the battle, so that the hub is the one to send it.
  const Case cases[] = {
      {"an HTTP error", [&] { network.Fail(kReport, 500); }, kServerError, false, false},
      {"a transport error", [&] { network.Fail(kReport, 0); }, kNetworkError, false, true},
      {"a stall", [&] { network.Hold(kReport); }, kNetworkError, false, false},
      {"no network", [&] { player.SetOffline(true); }, kOffline, false, true},
      {"a lost reply", [&] { network.Lose(kReport); }, kNetworkError, true, false},
      {"a lost reply, then a restart", [&] { network.Lose(kReport); }, kNetworkError, true, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Prefs().ResetContinuousWinBattle();
    Prefs().ResetContinuousLostBattle();
    const int goldBefore = Gold();
    StartMatch(player, Tournament::Speed);
    // Narrowed to this match's id, because reports of the earlier cases stay in the network's
    // list.
    const std::string reports =
        "?battleId=" + std::to_string(player.Find<CreateBattleRepository>().reponse.data.battleInfor.id) +
        "&";
    test.spoil();
    PlayMatch(player);
    // A held or lost request fails only when it times out, so the wait is longer than for an error
    // that comes at once.
    player.WaitForText(test.words, 40);
    EXPECT_FALSE(player.Sees("VICTORY!"));
    const int goldAfterTheMatch = Gold();
    EXPECT_EQ(goldAfterTheMatch > goldBefore, test.serverActs);

    player.TapWhenReady("ClosePopUp");
    if (test.restart) {
      // A phone without a network would stop at the loading screen.
      player.SetOffline(false);
      player.Restart();
    } else {
      player.TapWhenReady("Leave");
      player.TapWhenReady("GoToLoadingScene");
    }
    player.WaitForScene("MainScene");
    network.Restore();
    player.SetOffline(false);
    // A result stays in this list until its report is answered, so an empty list means that the
    // resending is over.
    player.WaitUntil([&] { return Prefs().GetUnsavedBattleResults().empty(); }, 40);
    player.Wait(2);
    const int goldNow = Gold();
    if (test.serverActs) {
      // The report is sent again here as well, since the game cannot know that it was handled. The
      // server must not pay twice, and there is no new win to show.
      EXPECT_EQ(goldNow, goldAfterTheMatch) << "paid twice";
      EXPECT_FALSE(player.Sees("VICTORY!"));
    } else {
      EXPECT_GT(goldNow, goldBefore);
      // The hub tells the player what the win paid, beside a level that it may have brought.
      if (player.CanTap("CloseUserLvUpPopup")) player.Tap("CloseUserLvUpPopup");
      player.Wait(1);
      EXPECT_TRUE(player.Sees("VICTORY!"));
      player.TapWhenReady("ClosePopUpBonus");
    }
    EXPECT_EQ(UserInforRepository::Instance->userInfor->gold, goldNow);
    // The streak grows only when the resent report is the one that pays; where the server had
    // already acted, it stays at 0.
    EXPECT_EQ(Prefs().GetContinuousWinBattle(), test.serverActs ? 0 : 1);

    // Once answered, it is sent no more.
    const std::size_t sent = network.Sent(reports).size();
    player.Restart();
    player.WaitForScene("MainScene");
    player.Wait(6);
    EXPECT_EQ(network.Sent(reports).size(), sent);
    EXPECT_FALSE(player.Sees("VICTORY!"));
    // The wins may have brought a level.
    if (player.CanTap("CloseUserLvUpPopup")) player.Tap("CloseUserLvUpPopup");
    // The restart ended at the hub, and the next case needs the tournaments to start its match.
    ReachTournaments(player);
  }
}

// Unlike the way out through the hub, the player stays on the battle screen here, and the quiet
// resending must bring up the result by itself.
TEST_F(Battle, AResultWhoseReportFailsIsSentAgainInTheBattleOnceTheNetworkIsBackAndItsRewardShown) {
  ScriptedNetwork& network = player.Network();
  struct Case {
    const char* name;
    std::function<void()> spoil;
    const char* words;
  };
  const Case cases[] = {
      {"no network", [&] { player.SetOffline(true); }, kOffline},
      {"an HTTP error", [&] { network.Fail(kReport, 500); }, kServerError},
      {"a transport error", [&] { network.Fail(kReport, 0); }, kNetworkError},
      {"a stall", [&] { network.Hold(kReport); }, kNetworkError},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const int goldBefore = Gold();
    StartMatch(player, Tournament::Speed);
    test.spoil();
    PlayMatch(player);
    player.WaitForText(test.words, 40);
    EXPECT_FALSE(SeesAResult());
    // The failure is told once, however many quiet tries follow it.
    player.Wait(12);
    EXPECT_EQ(std::ranges::count(player.Texts(), std::string(test.words)), 1);
    EXPECT_EQ(Gold(), goldBefore);
    player.TapWhenReady("ClosePopUp");
    player.Wait(1);
    EXPECT_TRUE(player.CanTap("Leave"));

    // The player stays, and the network comes back.
    network.Restore();
    player.SetOffline(false);
    // An advert may come before the result, so either one ends the wait.
    player.WaitUntil([&] { return SeesAResult() || IsAdvertShowing(); }, 10);
    SkipAdvert(player);
    EXPECT_TRUE(SeesAResult());
    EXPECT_FALSE(player.CanTap("Leave"));
    const int paid = Gold() - goldBefore;
    EXPECT_GT(paid, 0);
    OpenReward(player);
    EXPECT_THAT(player.Texts(), testing::Contains(std::to_string(paid)));
    EXPECT_TRUE(Prefs().GetUnsavedBattleResults().empty());
    player.TapWhenReady("CloseItemRewardPanel");
    // Closing the reward leads back to the tournaments, from which the next case starts.
    player.WaitUntil([&] { return player.CanTap("SelectTournament"); });
    player.Wait(6);
    EXPECT_EQ(Gold() - goldBefore, paid) << "paid once";
    EXPECT_FALSE(SeesAResult());
  }
}

TEST_F(Battle, AResultPaidLateWhileANewerMatchIsOnLeavesItAloneAndIsShownByTheHub) {
  const int goldBefore = Gold();
  player.Network().Fail(kReport, 0);
  StartMatch(player, Tournament::Speed);
  PlayMatch(player);
  player.WaitForText(kNetworkError, 40);
  player.TapWhenReady("ClosePopUp");
  player.TapWhenReady("Leave");
  // The new match must be under way before the network returns, so that the old result is paid in
  // the middle of it.
  StartMatch(player, Tournament::Speed);

  player.Network().Restore();
  player.WaitUntil([&] { return Prefs().GetUnsavedBattleResults().empty(); }, 10);
  player.Wait(1);
  EXPECT_GT(Gold(), goldBefore);
  // The payment goes through, but its popup is kept for the hub, where it is looked for after the
  // quit.
  EXPECT_FALSE(SeesAResult()) << "the match under way keeps the screen";
  EXPECT_TRUE(player.CanTap("SpawnPetToFight"));

  Quit();
  player.TapWhenReady("GoToLoadingScene");
  player.WaitForScene("MainScene");
  if (player.CanTap("CloseUserLvUpPopup")) player.Tap("CloseUserLvUpPopup");
  player.WaitUntil([&] { return SeesAResult(); });
  player.TapWhenReady("ClosePopUpBonus");
  player.Wait(2);
  EXPECT_FALSE(SeesAResult()) << "shown once";
}

// A kept result belongs to the account that earned it: it must survive a change of player unsent
// and go out once its owner is back.
TEST_F(Battle, AResultKeptForOnePlayerWaitsForThemWhileAnotherPlaysOnThePhone) {
  // The first player's result goes unanswered, and the game is closed before it is sent again.
  const int firstPlayer = Prefs().GetUserInfo()->id;
  const int goldBefore = Gold();
  StartMatch(player, Tournament::Speed);
  player.SetOffline(true);
  PlayMatch(player);
  player.WaitForText(kOffline, 40);
  ASSERT_EQ(Prefs().GetUnsavedBattleResults().size(), 1u);
  // The count so far is the baseline: it must not move while the other player is signed in, and
  // must grow by exactly one afterwards.
  const std::size_t reports = player.Network().Sent(kReport).size();

  // Another player registers on the same phone; the hub opens before it has their record.
  player.SetOffline(false);
  const PhoneHolder first = HandPhoneToNewAccount(player, "Mira");
  player.Wait(8);
  ASSERT_NE(Prefs().GetUserInfo()->id, firstPlayer);
  EXPECT_EQ(player.Network().Sent(kReport).size(), reports) << "never with another player's token";
  EXPECT_EQ(Prefs().GetUnsavedBattleResults().size(), 1u);
  EXPECT_FALSE(SeesAResult());

  // The first player comes back, and is paid once.
  HandPhoneBack(player, first);
  player.WaitUntil([&] { return Prefs().GetUnsavedBattleResults().empty(); }, 20);
  ASSERT_EQ(Prefs().GetUserInfo()->id, firstPlayer);
  if (player.CanTap("CloseUserLvUpPopup")) player.Tap("CloseUserLvUpPopup");
  player.WaitUntil([&] { return SeesAResult(); });
  EXPECT_GT(Gold(), goldBefore);
  EXPECT_EQ(player.Network().Sent(kReport).size(), reports + 1);
}

// An answer with an error code is still an answer: the result is dropped, and there is no reward,
// no streak and no further try.
TEST_F(Battle, ARefusedReportShowsTheServersWordsAndNoVictory) {
  const int goldBefore = Gold();
  player.Network().Answer(kReport, R"({"code": "ERROR", "desc": "Not today"})", 1);
  StartMatch(player, Tournament::Speed);
  PlayMatch(player);
  player.WaitForText("Not today");
  player.Wait(2);
  EXPECT_FALSE(player.Sees("VICTORY!"));
  EXPECT_FALSE(player.CanTap("OpenItemRewardPanel"));
  EXPECT_EQ(Prefs().GetContinuousWinBattle(), 0);
  player.TapWhenReady("ClosePopUp");
  player.TapWhenReady("Leave");
  player.WaitUntil([&] { return player.CanTap("SelectTournament"); });

  // The server has had its say, so the report is not sent again.
  player.TapWhenReady("GoToLoadingScene");
  player.WaitForScene("MainScene");
  player.Wait(2);
  EXPECT_EQ(player.Network().Sent(kReport).size(), 1u);
  EXPECT_EQ(Gold(), goldBefore);
}

TEST_F(Battle, AWinWhoseReportComesBackUnreadableSaysSoAndIsPaidOnce) {
  ScriptedNetwork& network = player.Network();
  const int goldBefore = Gold();
  network.Script(
      kReport,
      [&](const HttpRequest& request) {
        // The request does reach the server, which pays the win; only the text that comes back is
        // spoilt, so the game cannot tell that it was paid.
        HttpResponse reply = network.Fetch(request);
        reply.text = "<html>";
        return std::optional(reply);
      },
      1);
  StartMatch(player, Tournament::Speed);
  PlayMatch(player);
  player.WaitForText(kServerError, 40);
  EXPECT_FALSE(player.Sees("VICTORY!"));
  const int goldAfterTheMatch = Gold();
  EXPECT_GT(goldAfterTheMatch, goldBefore);
  player.TapWhenReady("ClosePopUp");
  player.TapWhenReady("Leave");
  player.TapWhenReady("GoToLoadingScene");
  player.WaitForScene("MainScene");
  // The second report is the hub's own try. The gold is read a second later, when a double payment
  // would show.
  player.WaitUntil([&] { return network.Sent(kReport).size() == 2; });
  player.Wait(1);
  EXPECT_EQ(Gold(), goldAfterTheMatch) << "paid twice";
  EXPECT_EQ(UserInforRepository::Instance->userInfor->gold, goldAfterTheMatch);
  EXPECT_TRUE(Prefs().GetUnsavedBattleResults().empty());
}

}  // namespace
}  // namespace wyldra::test
