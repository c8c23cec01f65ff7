/*
 * Plays real matches through a simulated player and checks damage, dodges, shields, the computer's
 * choices and the report of the result. Most tests call Begin, which puts two evenly matched pets
 * on the field and holds the computer still, and then drive both sides by hand. Time passes only
 * as the player waits or frames are run, so the order of attacks, moves and waits decides what
 * each test sees. Damage is mostly read through LossOf, which resets a fighter's health and lets
 * shots land.
 */
#include "battle/field/AIPetSpeedBattleController.h"
#include "battle/field/HealthBar.h"
#include "battle/field/ListObject.h"
#include "battle/hud/BattlingUIControl.h"
#include "battle/match/AIBattleController.h"
#include "battle/match/BattleController.h"
#include "battle/match/BattleManager.h"
#include "battle/panels/AudioControl.h"
#include "battle/panels/BattleSceneManager.h"
#include "battle/requests/BattleSummaryRepository.h"
#include "battle/requests/CreateBattleRepository.h"
#include "core/player/GamePlayerPrefs.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/BattleSteps.h"
#include "support/Journey.h"

namespace wyldra::test {
namespace {

/// A match with one pet of each side on the field, where the computer does only what a test makes it do.
class Fight : public Journey {
 protected:
  void Begin(Tournament tournament) {
    ReachTournamentsWithATeam(*this);
    StartMatch(player, tournament);
    computerSide = player.Find<AIBattleController>();
    // Switched off before the pets come out, so the computer does not attack or dodge by itself.
    computerSide->SetEnabled(false);
    SendPet(player);
    own = player.Find<BattleController>().myPettBallte;
    other = computerSide->aiPettBallte;
    // Equal power and the same element keep hits at their plain strength, 5 for a shot and 10 for
    // a power shot.
    own->petUsers.power = other->petUsers.power = 500;
    own->petUsers.element = other->petUsers.element = "Fire";
  }

  /// The health that the fighter loses in the time that any shot is in the air.
  float LossOf(PetSpeedBattleController& fighter) {
    // Call this while the shot is still on its way: the reset wipes out any damage already taken.
    // Health is left as the shots made it.
    fighter.health = 100;
    player.Wait(4);
    return 100 - fighter.health;
  }

  // These turn empty when their fighter is destroyed, which a test can check.
  Ref<AIBattleController> computerSide;
  Ref<PetSpeedBattleController> own, other;
};

TEST_F(Fight, TheSlowestAndTheFastestShotsHitOnceAndCanBeDodged) {
  Begin(Tournament::Speed);
  for (const auto& [type, speed] : {std::pair(kBattleSpeed, 0), std::pair(kBattlePower, 960)}) {
    SCOPED_TRACE(speed);
    // Changes the type of the running match, so one match covers both ends of the range.
    BattleManager::Instance->TypeBattle = type;
    own->petUsers.speed = other->petUsers.speed = speed;
    // LossOf(other) does not reset this fighter, so its health is set here for the check that its
    // own shot spares it.
    own->health = 100;
    Shoot(player);
    EXPECT_FLOAT_EQ(LossOf(other), 5);
    EXPECT_EQ(own->health, 100) << "a shot must clear its own fighter";
    other->DoAttackLeft();
    EXPECT_FLOAT_EQ(LossOf(own), 5);

    // The dodge comes after the shot has left, so it is the move that saves the fighter and not a
    // shot that never started.
    other->DoAttackLeft();
    player.Wait(0.25f);
    Flick(player, Way::Right);
    EXPECT_EQ(LossOf(own), 0);
    Shoot(player);
    player.Wait(0.22f);
    other->DoMoveToLeft();
    EXPECT_EQ(LossOf(other), 0);
    EXPECT_THAT(ListObject::GetSkillAttackList(), testing::IsEmpty());

    // Undoes both dodges and lets the moves finish, so that the next round starts with the
    // fighters facing each other again.
    Flick(player, Way::Left);
    other->DoMoveToRight();
    player.Wait(0.5f);
  }
}

TEST_F(Fight, TheFastestShotsDoNotSlipThroughAtTwentyFramesASecond) {
  Begin(Tournament::Power);
  other->petUsers.speed = 960;
  const auto volley = [&] {
    for (const auto attack :
         {&PetSpeedBattleController::DoAttackLeft, &PetSpeedBattleController::DoAttackPow2Left}) {
      ((*other).*attack)();
      // Frames are run directly to fix their length: 30 of 0.05 seconds give each attack 1.5
      // seconds to land.
      for (int frame = 0; frame < 30; ++frame) Runtime::Current().Frame(0.05f);
    }
  };
  volley();
  // A shot of 5 and a power shot of 10 take 100 down to 85. Health is not reset afterwards, so the
  // same figure after the second volley means that the shield stopped both.
  EXPECT_FLOAT_EQ(own->health, 85);
  Flick(player, Way::Down);
  player.Wait(0.5f);
  volley();
  EXPECT_FLOAT_EQ(own->health, 85);
}

TEST_F(Fight, AbsurdFiguresFromTheServerStillLeadToOneReport) {
  Begin(Tournament::Power);
  for (const double figure : {-1e300, 1e300, -1.0, 1e30}) {
    own->petUsers.speed = other->petUsers.speed = figure;
    Shoot(player);
    other->DoAttackLeft();
    player.Wait(4.5f);
    EXPECT_THAT(ListObject::GetSkillAttackList(), testing::IsEmpty()) << figure;
  }
  own->petUsers.speed = 500;
  // Enough to fell the opponent with one shot. Ending the match by time after that must not send a
  // second report.
  own->petUsers.power = 1e300;
  Shoot(player);
  player.Wait(2);
  EXPECT_EQ(other->State(), FighterState::Die);
  BattleManager::Instance->BattleOverTime();
  // The server takes no such sum of health, and a result that it has not taken is no victory.
  player.WaitForText("sumHealthPetCompetitor must be a number within a million of 0");
  EXPECT_FALSE(player.Sees("VICTORY!"));
  EXPECT_EQ(player.Network().Sent("/Battle/SaveResultBattle").size(), 1u);
}

TEST_F(Fight, ACounteringElementHitsHarderAndAFighterFallsBelowTen) {
  Begin(Tournament::Speed);
  // Each element counters the one after it, and the last wraps round to the first: Water hits Fire
  // for 6.75 instead of 5, and Earth (4) hits Water, since (4 + 1) % 5 is 0.
  const std::string circle[] = {"Water", "Fire", "Metal", "Wood", "Earth"};
  for (int attacker = 0; attacker < 5; ++attacker) {
    for (int defender = 0; defender < 5; ++defender) {
      own->petUsers.element = circle[defender];
      own->health = 100;
      own->Hit(5, circle[attacker]);
      EXPECT_FLOAT_EQ(own->health, defender == (attacker + 1) % 5 ? 93.25f : 95)
          << attacker << " on " << defender;
    }
  }
  // The first hit leaves exactly 10, which is still enough to stand, and the second takes it to
  // -3. The sum of 197 is two unhurt pets at 100 each and that -3.
  own->health = 15;
  own->Hit(5, "");
  EXPECT_NE(own->State(), FighterState::Die);
  own->Hit(13, "");
  player.Wait(3);
  EXPECT_FALSE(own);
  EXPECT_EQ(player.Find<BattleController>().GetSumHealth(), 197);
}

TEST_F(Fight, AShieldStopsOnlyTheOtherSideAndThereAreTwoOfEachSkill) {
  Begin(Tournament::Power);
  Flick(player, Way::Down);
  player.Wait(0.5f);
  other->DoAttackPow2Left();
  EXPECT_EQ(LossOf(own), 0);
  Flick(player, Way::Up);
  EXPECT_FLOAT_EQ(LossOf(other), 10);
  // With the half second and the two waits of four seconds in LossOf, this makes 10.5 seconds
  // since the shield went up.
  player.Wait(2);
  other->DoAttackPow2Left();
  EXPECT_FLOAT_EQ(LossOf(own), 10) << "the shield has had its ten seconds";

  // A swipe while the fighter is busy still uses a power shot up.
  Shoot(player);
  Flick(player, Way::Up);
  EXPECT_FLOAT_EQ(LossOf(other), 5);
  // Both power shots are gone by now, one that hit and one wasted while the fighter was busy, so
  // this swipe does nothing.
  Flick(player, Way::Up);
  EXPECT_EQ(LossOf(other), 0);
  // The first shield has run out, so the first swipe raises the second and last one, and the other
  // adds nothing.
  Flick(player, Way::Down);
  Flick(player, Way::Down);
  EXPECT_EQ(FindAllByTag("Shield").size(), 1u);
}

TEST_F(Fight, OnlyATapOnTheFieldThatIsSeenThroughShoots) {
  Begin(Tournament::Speed);
  // These run in order within one match, and the wait in LossOf after each would let a stray shot
  // land before the next begins.
  const std::pair<const char*, std::function<void()>> misfires[] = {
      {"a tap on a button", [&] { player.Tap("SwapPetButton"); }},
      {"a short drag",
       [&] {
         player.Swipe({500, 1000}, {550, 1000}, 0.5f);
       }},
      {"upright swipes in a speed battle",
       [&] {
         Flick(player, Way::Up);
         Flick(player, Way::Down);
       }},
      {"an attack broken off by a move", [&] {
         Shoot(player);
         own->DoMoveToRight();
       }}};
  for (const auto& [what, act] : misfires) {
    act();
    EXPECT_EQ(LossOf(other), 0) << what;
  }
  EXPECT_FALSE(FindByTag("Shield"));

  Destroy(other->Object());
  player.Frame();
  Shoot(player);
  player.Wait(0.3f);
  // Counted after 0.3 seconds, while the shot is still in flight.
  EXPECT_EQ(ListObject::GetSkillAttackList().size(), 1u) << "with no opponent the shot goes down the lane";
}

TEST_F(Fight, ATieGoesToThePlayerAndOnlyTheFirstEndCounts) {
  Begin(Tournament::Speed);
  player.WaitForText("Time is up!", 301);
  // Comes after time has already decided the match, so it must neither overturn the victory nor
  // send another report.
  BattleManager::Instance->UserLost();
  player.Wait(1);
  EXPECT_TRUE(player.Sees("VICTORY!"));
  EXPECT_EQ(player.Network().Sent("SaveResultBattle").size(), 1u);
}

TEST_F(Fight, TheRoadMapShowsTheWinsOfItsLandscape) {
  ReachTournamentsWithATeam(*this);
  BattleSceneManager& panels = player.Find<BattleSceneManager>();
  const RoadMap& map = panels.roadMapSpeed;
  struct Case {
    int wins, firstLabel, background;
  };
  // A landscape holds 15 points. 15 wins still fill the first, while 20 wins open the second,
  // where labels 16 to 20 show and the other ten points stay hidden.
  for (const auto [wins, firstLabel, background] :
       {Case{0, 1, 0}, {1, 1, 0}, {15, 1, 0}, {20, 16, 1}, {30, 16, 1}}) {
    SCOPED_TRACE(wins);
    BattleSummaryRepository::Instance->response->data.totalSpeedBattleWin = wins;
    panels.OpenRoadMapSpeedPanel();
    for (int i = 0; i < 15; ++i) {
      const int label = firstLabel + i;
      EXPECT_EQ(map.points[i]->IsActive() ? map.textPoints[i]->text : "",
                label <= wins ? std::to_string(label) : "");
      if (label == wins) {
        EXPECT_TRUE(map.points[i]->FindChild("Marker"));
      }
    }
    EXPECT_EQ(map.background->sprite, map.sprites[background]);
    panels.CloseRoadMapSpeedPanel();
  }
}

TEST_F(Fight, TheMusicPlaysAtHalfVolumeUntilOneIsStored) {
  ReachTournamentsWithATeam(*this);
  EXPECT_TRUE(AudioControl::instance->BGAudio->IsPlaying());
  EXPECT_EQ(AudioControl::instance->BGAudio->volume, 0.5f);
  EXPECT_EQ(BattleManager::Instance->audioWon->volume, 0.5f);
}

TEST_F(Fight, TheHardComputerDodgesShieldsAWeakPetAndFinishesOffThePlayers) {
  ReachTournamentsWithATeam(*this);
  // The streak must be stored before the match starts, as it makes the computer play at its hard
  // level. Unlike in Begin, the computer stays switched on.
  GamePlayerPrefs::getInstant().SavContinuousWinBattle(2);
  StartMatch(player, Tournament::Power);
  const BattlingUIControl& display = player.Find<BattlingUIControl>();
  computerSide = player.Find<AIBattleController>();
  SendPet(player);
  own = player.Find<BattleController>().myPettBallte;
  Shoot(player);
  player.WaitUntil([&] { return computerSide->aiPet->Position().x < 0; }, 2, "a dodge");

  // Against the player's water pet, the next one is countered and the last one counters.
  auto& team = player.Find<CreateBattleRepository>().reponse.data.petCompetitorList;
  // The list is taken by reference, so these changes reach the pets that have yet to come out.
  // Water counters Fire, and Earth counters Water.
  team[1].element = "Fire";
  team[2].element = "Earth";
  const auto meetNextPet = [&] {
    computerSide->aiPettBallte->Hit(100, "");
    // Waits for the fallen pet to go before waiting for a new one; otherwise the second wait would
    // be met at once by the old pet.
    player.WaitUntil([&] { return !computerSide->aiPet; });
    player.WaitUntil([&] { return !!computerSide->aiPet; });
    own->health = 100;
  };
  meetNextPet();
  // Leaves this pet 15, which with 0 for the fallen one and 100 for the last makes 115.
  computerSide->aiPettBallte->Hit(85, "");
  EXPECT_EQ(computerSide->GetSumHealth(), 115);
  player.Wait(1);
  EXPECT_EQ(display.aiShieldCount->text, "1");
  EXPECT_TRUE(FindByTag("Shield"));

  meetNextPet();
  EXPECT_EQ(display.aiPowerCount->text, "2");
  // Just under half health, and the pet now facing it has the countering element. The count
  // falling from 2 to 1 shows that the computer spent a power shot on it.
  own->health = 49;
  player.Wait(1);
  EXPECT_EQ(display.aiPowerCount->text, "1");
}

TEST(HealthBarHeight, FollowsTheSpeciesAndTheSide) {
  // A name may carry a rarity after the species.
  EXPECT_EQ(HealthBar::HeightFor("Cat_Rare", true), 1.5f);
  EXPECT_EQ(HealthBar::HeightFor("Cat", false), 1.6f);
  EXPECT_EQ(HealthBar::HeightFor("Unicorn", false), 2);
}

}  // namespace
}  // namespace wyldra::test
