/*
 * Plays battles for the tests through the same touches a player makes. A test reaches the
 * tournaments, picks a team and starts a match, and PlayMatch then repeats PlayBeat until it is
 * over, with one decision by Act in each beat. Act reads the field and the display afresh every
 * time, so no state is carried between beats.
 */
#include "support/BattleSteps.h"

#include "battle/field/PetSpeedBattleController.h"
#include "battle/field/SkillController.h"
#include "battle/hud/BattlingUIControl.h"
#include "battle/match/BattleController.h"
#include "battle/match/BattleManager.h"
#include "core/SceneNames.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"
#include "support/HubSteps.h"
#include "support/ShopSteps.h"

namespace wyldra::test {
namespace {

constexpr Vec2 kOpenGround{540, 900};
constexpr float kBeatSeconds = 0.5f;
constexpr float kHurtHealth = 50;

bool IsShotComingAt(const GameObject& pet) {
  constexpr float kHalfWay = (field::kPlayerLine + field::kComputerLine) / 2;
  return std::ranges::any_of(FindAllByType<SkillController>(), [&](const Ref<SkillController>& shot) {
    const float z = shot->Object().Position().z;
    // A shot is a threat when it flies towards the player's line, has passed half way but not yet
    // the line, and ends on the pet's side. The product tells the side: x of -2 and -1 give 2, a
    // threat, while -2 and 1 give -2.
    return shot->Direction().z < 0 && shot->EndPoint().x * pet.Position().x > 0 && z < kHalfWay &&
           z > field::kPlayerLine;
  });
}

void Act(TestPlayer& player) {
  const BattleController& side = player.Find<BattleController>();
  // While a pet has to be sent there is nothing else to do, and the pet on the field is not looked
  // at.
  if (side.isUserSpawnPet) {
    if (side.HasPetsToSend()) SendPet(player);
    return;
  }
  const GameObject& pet = side.myPettBallte->Object();
  // Dodging comes before everything else, towards the side where the pet is not.
  if (IsShotComingAt(pet)) return Flick(player, pet.Position().x < 0 ? Way::Right : Way::Left);

  // Below 50 health in a power battle, power is used first. The shield comes next, if one is left
  // and none stands on the field already.
  if (BattleManager::Instance->IsPowerBattle() && side.myPettBallte->health < kHurtHealth) {
    const BattlingUIControl& display = *side.battlingUIControl;
    if (display.powerAmount->text != "0") return Flick(player, Way::Up);
    if (display.shieldAmount->text != "0" && !FindByTag(field::kShieldTag)) return Flick(player, Way::Down);
  }
  Shoot(player);
}

}  // namespace

void ReachTournamentsWithATeam(Sandbox& sandbox) {
  // The starter file decides what a new player owns, so it is edited before the guest signs in.
  sandbox.EditWorld("starter.json", [](nlohmann::json& starter) {
    starter["pets"] = nlohmann::json::parse(R"([
        {"species": "Penguin", "rarity": "Common", "element": "Water"},
        {"species": "Fox", "rarity": "Uncommon", "element": "Fire"},
        {"species": "Dragon", "rarity": "Rare", "element": "Wood"},
        {"species": "Cat", "rarity": "Common", "element": "Metal"}])");
  });
  SignInAsGuest(sandbox.player);
  ReachTournaments(sandbox.player);
}

void ReachTournaments(TestPlayer& player) {
  player.TapWhenReady("GoToBattleScene");
  player.WaitForScene(kBattleScene);
  player.Wait(1);
}

void PickTeam(TestPlayer& player, Tournament tournament) {
  player.TapWhenReady("SelectTournament", static_cast<int>(tournament));
  for (int pick = 0; pick < BattleManager::MAX_COUNT_PEST_ONE_BATTLE; ++pick)
    player.TapWhenReady("SelectBattlePet");
}

void WaitForMatch(TestPlayer& player) {
  const std::string ready = Localization::Entry("GUIMain", "Get ready!");
  player.WaitForText(ready);
  // The text must have been seen before its absence means anything; otherwise this would be true
  // before the countdown began.
  player.WaitUntil([&] { return !player.Sees(ready); });
  player.Wait(1);
}

void StartMatch(TestPlayer& player, Tournament tournament) {
  PickTeam(player, tournament);
  player.TapWhenReady("CreateBattle");
  WaitForMatch(player);
}

void SendPet(TestPlayer& player) {
  // If the pet now offered cannot be sent, swapping brings up another first.
  if (!player.CanTap("SpawnPetToFight")) player.Tap("SwapPetButton");
  player.Tap("SpawnPetToFight");
  player.Wait(0.2f);
}

void Flick(TestPlayer& player, Way way) {
  // The entries are indexed by Way and must stay in the order of its values.
  constexpr Vec2 kReaches[] = {{-200, 0}, {200, 0}, {0, 200}, {0, -200}};
  player.Swipe(kOpenGround, kOpenGround + kReaches[static_cast<int>(way)], 0.1f);
}

void Shoot(TestPlayer& player) { player.Touch(kOpenGround); }

void PlayBeat(TestPlayer& player) {
  // The beat is measured on the game's clock, which stands still behind an advert. Waiting for the
  // time alone would then never end.
  const double end = Time::Now() + kBeatSeconds;
  Act(player);
  // No time passes behind an advert.
  while (!Time::HasReached(end) && !IsAdvertShowing()) player.Frame();
}

void PlayMatch(TestPlayer& player) {
  // A full match plus the usual timeout is the limit, so a match that hangs fails with a
  // description of the screen.
  const double giveUp = Time::Now() + BattleManager::MAX_TIME_BATTLE + TestPlayer::kUsualTimeoutSeconds;
  while (!BattleManager::Instance->IsOver()) {
    if (Time::HasReached(giveUp)) throw PlayerError("the match never ended: " + player.Describe());
    PlayBeat(player);
  }
}

void OpenReward(TestPlayer& player) {
  const std::string next = Localization::Entry("GUIMain", "Continue");
  // An advert may come up before the button does, so either one ends the wait.
  player.WaitUntil([&] { return player.CanTap(next) || IsAdvertShowing(); });
  SkipAdvert(player);
  player.TapWhenReady(next);
  player.TapWhenReady("OpenItemRewardPanel");
  player.Wait(0.5f);
}

}  // namespace wyldra::test
