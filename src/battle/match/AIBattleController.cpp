/*
 * Runs the computer's side frame by frame. SpawnPetCompetitor fields the pet that petsSent points
 * to and draws its attack rhythm and, in a power battle, its skill plan. Update then calls for the
 * next pet, lets ReactSystem spend a waiting pet's turn on a shield, an attack or a dodge, tried
 * in that order, or ends the side and raises AiBattleDieEvent. InitStartBattle resets the
 * counters, timers and difficulty for a new match.
 */
#include "battle/match/AIBattleController.h"

#include "battle/field/AIPetSpeedBattleController.h"
#include "battle/field/Field.h"
#include "battle/field/HealthBar.h"
#include "battle/field/ListObject.h"
#include "battle/field/ShieldController.h"
#include "battle/field/SkillController.h"
#include "battle/hud/BattlingUIControl.h"
#include "battle/match/BattleEvents.h"
#include "battle/match/BattleManager.h"
#include "battle/requests/CreateBattleRepository.h"
#include "core/helpers/Lookup.h"
#include "core/player/GamePlayerPrefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/ui/Text.h"

namespace wyldra {
namespace {

constexpr float kNextPetSeconds = 3;
constexpr float kHeadStartSeconds = 1;
constexpr float kFirstDodgeLineSeconds = 1;
constexpr float kDodgeLineSeconds = 2;
// It thinks of attacking on this waiting frame and the next, then counts anew.
constexpr int kAttackFrame = 9;
// For a shield, and for a power shot, in one match.
constexpr int kMostDecisions = 3;
// Behind a shield it attacks this many times as often.
constexpr int kLeastHaste = 2, kMostHaste = 3;
// A shot aimed nearer the middle than this is not dodged.
constexpr float kMiddleHalfWidth = 0.05f;
constexpr Vec3 kHealthBarScale{0.01f, 0.01f, 1};

std::optional<Difficulty> StreakDifficulty() {
  const GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  return Tactics::DifficultyForStreaks(prefs.GetContinuousWinBattle(), prefs.GetContinuousLostBattle());
}

Matchup MatchupOf(const PetSpeedBattleController& own, const PetSpeedBattleController& other) {
  if (own.IsElementOpposition(other.petUsers.element)) return Matchup::Countered;
  return other.IsElementOpposition(own.petUsers.element) ? Matchup::Countering : Matchup::Even;
}

}  // namespace

std::string AIBattleController::Signature(const PetUsers& pet) { return pet.name + pet.rarity + pet.element; }

const Template& AIBattleController::ModelOf(const PetUsers& pet) const {
  return FindTemplate(petModel, PetModelName(pet.classPets, pet.rarity));
}

GameObject& AIBattleController::PlacePet(const Template& model) {
  return Instantiate(model, {field::kRightLane, 0, field::kComputerLine}, Euler(0, 180, 0));
}

void AIBattleController::Start() {
  InitStartBattle();
  leaves->SetActive(false);
}

void AIBattleController::InitStartBattle() {
  ResetSide();
  userPettBallte = nullptr;
  // A removal still pending from the last match would otherwise take away a shield raised early in
  // the new one.
  CancelInvoke(&AIBattleController::DestroyShield);
  DestroyShield();
  plan = {};
  timeWaitingAttack = kHeadStartSeconds;
  competitorShieldCount = competitorPowerCount = kShieldsAndPowerShots;
  countShieldUse = countPowerUse = counterUpdate = 0;
  ShowCounters();
  GenareteAttackSpeedMode();
  GenareteAttackPowerMode();
  InvokeRepeating(&AIBattleController::GenareteSpeedDedge, kFirstDodgeLineSeconds, kDodgeLineSeconds);
}

// Cancels the delayed call as well, or a pet could still enter after the match is over.
void AIBattleController::EndBattle() {
  BattleSide::EndBattle();
  CancelInvoke(&AIBattleController::SpawnPetCompetitor);
}

void AIBattleController::GenareteAttackSpeedMode() {
  const GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  const bool isFirstMatch = prefs.GetContinuousWinBattle() == 0 && prefs.GetContinuousLostBattle() == 0;
  const std::optional<Difficulty> settled = isFirstMatch ? Difficulty::Easy : StreakDifficulty();
  attackSpeedMode = settled ? *settled : Tactics::DrawDifficulty();
  leaves->SetActive(attackSpeedMode == Difficulty::Hard);
}

// Has no rule for a first match: with both streaks at zero the speed level is Easy, but this one
// is drawn. A drawn level does not touch the leaves, which then stay as the speed mode set them,
// so this runs second.
void AIBattleController::GenareteAttackPowerMode() {
  const std::optional<Difficulty> settled = StreakDifficulty();
  attackPowerMode = settled ? *settled : Tactics::DrawDifficulty();
  if (settled) leaves->SetActive(settled == Difficulty::Hard);
}

void AIBattleController::GenareteSpeedDedge() { distanceDedge = Tactics::DrawDodgeLine(attackSpeedMode); }

void AIBattleController::GenareteParamForSpeedMode() {
  timeWaitingTactic = Tactics::DrawAttackSeconds(attackSpeedMode);
}

// Runs once as a pet enters, so the plan holds for that pet's whole stay even if the player's pet
// changes meanwhile.
void AIBattleController::GenareteParamForPowerMode() {
  std::optional<Matchup> matchup;
  if (aiPettBallte && userPettBallte) matchup = MatchupOf(*aiPettBallte, *userPettBallte);
  plan = Tactics::DrawPowerPlan(attackPowerMode, matchup);
}

void AIBattleController::SpawnPetCompetitor() {
  // petsSent is still the index of the next pet here, as Enlist raises it later; at() throws if
  // the list is too short.
  const PetUsers& pet = Object().Get<CreateBattleRepository>()->reponse.data.petCompetitorList.at(petsSent);
  namePetSpawned = Signature(pet);
  battlingUIControl->ShowAIPet(pet);
  const Template& model = ModelOf(pet);
  if (!model) return;

  aiPet = PlacePet(model);
  aiPet->Get<PetSpeedBattleController>()->SetEnabled(false);
  aiPettBallte = aiPet->Get<AIPetSpeedBattleController>();
  aiPettBallte->SetPestUsersInfo(pet);
  Enlist(*aiPettBallte);
  oneCall = true;
  InstantiateHealthBar(HealthBar::HeightFor(pet.classPets, false));
  aiPettBallte->ChooseShots(skillPrefabs, skillPowerPrefabs);
  GenareteParamForSpeedMode();
  // In other matches the plan keeps the blank value from InitStartBattle, so no shield or power
  // shot is chosen.
  if (BattleManager::Instance->IsPowerBattle()) GenareteParamForPowerMode();
}

void AIBattleController::InstantiateHealthBar(float offsetY) {
  aiPettBallte->RaiseHealthBar(healthBar, offsetY).localScale = kHealthBarScale;
}

void AIBattleController::SpawnAIDelay() { Invoke(&AIBattleController::SpawnPetCompetitor, kNextPetSeconds); }

void AIBattleController::Update() {
  if (isEndBattle) return;
  // oneCall lets a single frame ask for the replacement. During the three seconds that follow, the
  // next branch runs instead and only moves the attack timer on.
  if (HasPetsToSend() && !aiPettBallte && oneCall) {
    oneCall = false;
    audioSourceAIDead->Play();
    SpawnAIDelay();
  } else if (HasPetsToSend() || aiPettBallte) {
    ReactSystem();
  } else {
    // Ended before the event is raised, so the next frame returns early and the defeat is
    // announced once.
    EndBattle();
    AiBattleDieEvent::GetInstant().Raise(GetSumHealth());
  }
}

void AIBattleController::ReactSystem() {
  // Counts without a fighter too: after the three-second wait, a Medium interval of at most 2.2
  // seconds has already run out for the new pet.
  timeWaitingAttack += Time::DeltaTime();
  if (!aiPettBallte || aiPettBallte->State() != FighterState::Waiting || CheckAndShield()) return;
  if (++counterUpdate >= kAttackFrame) {
    if (counterUpdate > kAttackFrame) counterUpdate = 0;
    if (CheckAndAttack()) return;
  }
  if (!isShieldUsing) Dodge();
}

bool AIBattleController::CheckAndShield() {
  const bool isWeak = aiPettBallte->health < plan.healthForActiveShield;
  if (!plan.useShieldThisPet || countShieldUse >= kMostDecisions || !isWeak) return false;
  // The decision is spent even with no shield left. If earlier pets used both shields, a third
  // weak pet still gives up this turn and raises nothing.
  plan.useShieldThisPet = false;
  ++countShieldUse;
  if (competitorShieldCount > 0) {
    ActiveUserShield();
    --competitorShieldCount;
    ShowCounters();
  }
  return true;
}

bool AIBattleController::CheckAndAttack() {
  // Drawn anew at each check: a three-second rhythm becomes 1.5 seconds or 1 second behind a
  // shield.
  const float interval = timeWaitingTactic / (isShieldUsing ? Random::Between(kLeastHaste, kMostHaste) : 1);
  if (timeWaitingAttack < interval || !userPettBallte) return false;
  timeWaitingAttack = 0;

  const bool isRight = userPettBallte->Object().Position().x > 0;
  // With a limit of 50, health of 49 can draw a power shot, while 50, or 0 for a fallen pet, gets
  // an ordinary one.
  const bool isWeak = userPettBallte->health > 0 && userPettBallte->health < plan.healthAttackPower;
  if (!plan.usePowerThisPet || countPowerUse >= kMostDecisions || !isWeak) {
    isRight ? aiPettBallte->DoAttackRight() : aiPettBallte->DoAttackLeft();
    return true;
  }
  plan.usePowerThisPet = false;
  ++countPowerUse;
  if (competitorPowerCount > 0) {
    isRight ? aiPettBallte->DoAttackPow2Right() : aiPettBallte->DoAttackPow2Left();
    --competitorPowerCount;
    ShowCounters();
  }
  return true;
}

void AIBattleController::Dodge() {
  const float x = aiPet->Position().x;
  for (const Ref<GameObject>& shot : ListObject::GetSkillAttackList()) {
    const float aim = shot->Get<SkillController>()->EndPoint().x;
    const float z = shot->Position().z;
    // Equal signs put the aim and the pet on the same side; an aim of 0.04 counts as the middle
    // and is ignored.
    const bool isAimedHere = std::abs(aim) > kMiddleHalfWidth && aim * x > 0;
    if (isAimedHere && z > distanceDedge && z < field::kComputerLine) {
      x > 0 ? aiPettBallte->DoMoveToLeft() : aiPettBallte->DoMoveToRight();
      return;
    }
  }
}

void AIBattleController::ActiveUserShield() {
  aiShieldClone = DropShield(aiShield, aiPet);
  isShieldUsing = true;
  Invoke(&AIBattleController::DestroyShield, ShieldController::kLifeSeconds);
}

void AIBattleController::DestroyShield() {
  isShieldUsing = false;
  Destroy(aiShieldClone);
}

void AIBattleController::ShowCounters() {
  battlingUIControl->aiShieldCount->text = std::to_string(competitorShieldCount);
  battlingUIControl->aiPowerCount->text = std::to_string(competitorPowerCount);
}

}  // namespace wyldra
