/*
 * Runs a fighter as a small state machine. Requests to move or attack only change the state;
 * Update then carries it out frame by frame and goes back to Waiting when the move or attack is
 * done. An attack fixes its target at the request and launches its shot a little later, with
 * damage and speed worked out from the pet's record. Hits come in through the trigger callback,
 * lower the health and in the end lead to Die, which no request can leave. The pet's record must
 * be set before Start, which chooses the shots by its element.
 */
#include "battle/field/PetSpeedBattleController.h"

#include <algorithm>

#include "battle/field/HealthBar.h"
#include "battle/field/ListObject.h"
#include "battle/field/PetAnimation.h"
#include "battle/field/SkillController.h"
#include "battle/field/SoundBattle.h"
#include "battle/match/AIBattleController.h"
#include "battle/match/BattleController.h"
#include "battle/match/BattleManager.h"
#include "battle/panels/TutorialBattle.h"
#include "core/SceneNames.h"
#include "core/helpers/Lookup.h"
#include "core/player/PetIsPlaying.h"
#include "platform/Log.h"
#include "platform/physics/Collider.h"

namespace wyldra {
namespace {

constexpr float kReadySeconds = 0.1f;
constexpr float kLaunchSeconds = 0.2f;
constexpr float kAttackSeconds = 0.4f;
constexpr float kPowerAttackSeconds = 0.5f;
constexpr float kFallSeconds = 2.7f;
constexpr float kTurnsPerSecond = 10;

constexpr float kLaunchHeight = 1;
constexpr float kPetAimHeight = 0.6f;
constexpr float kLaneAimHeight = 0.5f;
constexpr float kHealthBarDepth = -0.5f;

// Health below this counts as fallen; at exactly 10 the pet still stands.
constexpr float kLowestStandingHealth = 10;
constexpr float kPowerPerDamage = 100;
constexpr float kCounterFactor = 1.35f;
constexpr float kPowerShotFactor = 2;
// Above MAX_SPEED on purpose of the formula below: 1152 / 960 = 1.2, which gives a factor of 1.2 *
// 1.5 + 0.5 = 2.3 in a power battle and 1.2 * 1.2 + 0.3 = 1.74 otherwise.
constexpr float kPowerShotSpeed = 1152;

/// The launch factor at speed 0, and what the greatest speed adds.
struct ShotPace {
  float least, span;
};
constexpr ShotPace kPowerBattlePace{0.5f, 1.5f};
constexpr ShotPace kSpeedBattlePace{0.3f, 1.2f};

// An element, and the one that counters it.
constexpr std::pair<std::string_view, std::string_view> kCounters[] = {
    {"Fire", "Water"}, {"Earth", "Wood"}, {"Metal", "Fire"}, {"Water", "Earth"}, {"Wood", "Metal"}};

}  // namespace

bool PetSpeedBattleController::IsElementOpposition(std::string_view petUsersElement,
                                                   std::string_view elementCompetitor) {
  // The order of the pair matters: Fire, Water is true and Water, Fire is false. An unknown
  // element is never countered.
  return std::ranges::count(kCounters, std::pair(petUsersElement, elementCompetitor)) > 0;
}

bool PetSpeedBattleController::IsElementOpposition(std::string_view elementCompetitor) const {
  return IsElementOpposition(petUsers.element, elementCompetitor);
}

float PetSpeedBattleController::CalculatorDam(float power) { return power / kPowerPerDamage; }

float PetSpeedBattleController::CalculatorSpeedMoveSkill(float speed) {
  const ShotPace pace = BattleManager::Instance->IsPowerBattle() ? kPowerBattlePace : kSpeedBattlePace;
  // Speed 480 gives 0.5 * 1.5 + 0.5 = 1.25 in a power battle and 0.5 * 1.2 + 0.3 = 0.9 otherwise.
  // The result is not clamped.
  return speed / MAX_SPEED * pace.span + pace.least;
}

void PetSpeedBattleController::Awake() {
  petAnimation = Object().Get<PetAnimation>();
  // Looked up here and not in Start, because the computer's variant replaces Start and already
  // reads it there.
  soundBattle = FindByType<SoundBattle>();
}

void PetSpeedBattleController::Start() {
  Invoke(&PetSpeedBattleController::PetReady, kReadySeconds);
  tutorialBattle = FindByType<TutorialBattle>();
  audioAttack = soundBattle->attack;
  audioHit = userHit;
  ChooseShots(skillPrefabs, powerSkillPrefabs);
}

void PetSpeedBattleController::SetPestUsersInfo(const PetUsers& pet) {
  petUsers = pet;
  PetIsPlaying& shown = *PetIsPlaying::instance;
  shown.name = pet.name;
  shown.rarity = pet.rarity;
  shown.element = pet.element;
  shown.classPets = pet.classPets;
  onPetSet.Raise(pet);
}

void PetSpeedBattleController::ChooseShots(std::span<const Template> shots,
                                           std::span<const Template> powerShots) {
  vfxSkill = FindTemplate(shots, petUsers.element);
  powPrefabs = FindTemplate(powerShots, field::kPowerPrefix + petUsers.element);
}

// The bar is a child of the pet, so it moves with it. It must be raised before the pet can be hit,
// as Hit updates it.
GameObject& PetSpeedBattleController::RaiseHealthBar(const Template& bar, float height) {
  GameObject& made =
      Instantiate(bar, Object().Position() + Vec3(0, height, kHealthBarDepth), kNoRotation, &Object());
  healthBar = made.Get<HealthBar>();
  return made;
}

void PetSpeedBattleController::ChangeState(FighterState next) {
  state = next;
  // Clearing the time and the flag together lets the next attack wait its full delay and launch
  // again.
  timeProcessed = 0;
  isGenarateSkill = false;
}

void PetSpeedBattleController::Move(FighterState move) {
  using enum FighterState;
  // A move may break off an attack: asked for after 0.1 seconds, before the launch, it means that
  // no shot is fired. A move under way is not interrupted.
  if (state == Waiting || state == Attack || state == AttackPow2) ChangeState(move);
}

void PetSpeedBattleController::Attack(FighterState attack, Vec3 target) {
  if (state != FighterState::Waiting) return;
  // Fixed now, so the shot goes to where the target was at the request, even if it has moved by
  // the launch.
  pointTarget = target;
  ChangeState(attack);
}

Vec3 PetSpeedBattleController::PointTarget(float lane) const {
  // Between two of the computer's pets the player, too, shoots down the lane.
  const Ref<GameObject> aiPet = FindOn<AIBattleController>(kGameManager)->aiPet;
  // While the computer has a pet, the player's shots aim at the pet itself and `lane` plays no
  // part. The computer's shots keep to the lane.
  if (isUserPet && aiPet) return aiPet->Position() + kUp * kPetAimHeight;
  return {lane, kLaneAimHeight, competitorLine};
}

void PetSpeedBattleController::Update() {
  timeProcessed += Time::DeltaTime();
  switch (state) {
    case FighterState::Waiting:
      petAnimation->IdleAnimation();
      break;
    case FighterState::MoveToLeft:
      StepTowards(field::kLeftLane);
      break;
    case FighterState::MoveToRight:
      StepTowards(field::kRightLane);
      break;
    case FighterState::Attack:
      if (tutorialBattle) tutorialBattle->CloseTutAttack();
      StepAttack(&PetSpeedBattleController::GenarateSkill, kAttackSeconds);
      break;
    case FighterState::AttackPow2:
      StepAttack(&PetSpeedBattleController::GenarateSkilPow2, kPowerAttackSeconds);
      break;
    case FighterState::Die:
      petAnimation->DieAnimation();
      // Ends the updates, so the clip is asked for once, and makes OnTriggerEnter ignore further
      // shots.
      SetEnabled(false);
      break;
  }
}

void PetSpeedBattleController::StepTowards(float lane) {
  GameObject& pet = Object();
  const float direction = glm::sign(lane);
  // Multiplying by the direction makes one test serve both ways. Going left from x = 0.5: (-1 -
  // 0.5) * -1 = 1.5, so it goes on; at x = -1.1 the product is -0.1 and it has arrived. A lane at
  // 0 would have no direction and never be reached.
  if ((lane - pet.Position().x) * direction >= 0) {
    petAnimation->SurpriseAnimation();
    pet.SetPosition(pet.Position() + kRight * (direction * speedMove * Time::DeltaTime()));
    if (tutorialBattle) tutorialBattle->CloseTutAvoid();
    soundBattle->avoid->Play();
    return;
  }
  // Takes back the overshoot of the last step, so the pet stands exactly in its lane.
  pet.SetPosition({lane, 0, ownLine});
  if (competitor) {
    const Quat facing = LookRotation(competitor->Position() - pet.Position());
    pet.SetRotation(Slerp(pet.Rotation(), facing, kTurnsPerSecond * Time::DeltaTime()));
  }
  ChangeState(FighterState::Waiting);
}

void PetSpeedBattleController::StepAttack(void (PetSpeedBattleController::*launch)(), float seconds) {
  petAnimation->SurpriseAnimation();
  // The flag is set only once the delay has passed, and then lets one launch through per attack.
  // Testing this before the end of the attack means that a single long frame still fires the shot.
  if (timeProcessed > kLaunchSeconds && !std::exchange(isGenarateSkill, true)) (this->*launch)();
  if (timeProcessed > seconds) ChangeState(FighterState::Waiting);
}

void PetSpeedBattleController::GenarateSkill() {
  Launch(vfxSkill, Object().Rotation(), CalculatorDam(petUsers.power), petUsers.speed, audioAttack);
}

void PetSpeedBattleController::GenarateSkilPow2() {
  Launch(powPrefabs, kNoRotation, kPowerShotFactor * CalculatorDam(petUsers.power), kPowerShotSpeed,
         soundBattle->power);
}

void PetSpeedBattleController::Launch(const Template& recipe, Quat rotation, float dam, float speed,
                                      AudioSource& sound) {
  // Without a template for the element there is neither shot nor sound, but the attack still takes
  // its time.
  if (!recipe) return;
  GameObject& shot = Instantiate(recipe, Object().Position() + kUp * kLaunchHeight, rotation);
  sound.Play();
  shot.Get<SkillController>()->AttackTo(pointTarget, CalculatorSpeedMoveSkill(speed), dam, petUsers.element);
  // The shot takes itself off this list when it is destroyed.
  if (isUserPet) ListObject::GetSkillAttackList().push_back(shot);
}

void PetSpeedBattleController::OnTriggerEnter(Collider& other) {
  const Ref<SkillController> shot = SkillController::Of(other);
  // The pet also carries the other side's controller, disabled; this check keeps that one from
  // counting the same shot.
  if (shot && IsEnabled()) Hit(shot->Dam, shot->PetElement);
}

void PetSpeedBattleController::Hit(float dam, std::string_view elementCompetitor) {
  // A fallen pet takes no more damage, so Fall runs once.
  if (state == FighterState::Die) return;
  Log::Info("Pet " + std::to_string(petUsers.id) + " with health " + std::to_string(health) + " takes " +
            std::to_string(dam));
  // The shot's element is tested against this pet's own: a Water shot of 20 takes 27 from a Fire
  // pet.
  health -= IsElementOpposition(elementCompetitor) ? dam * kCounterFactor : dam;
  healthBar->UpdateHealthBar(health);
  onHealthChanged.Raise(health);
  if (audioHit) audioHit->Play();
  if (health < kLowestStandingHealth) Fall();
}

void PetSpeedBattleController::Fall() {
  if (isUserPet) {
    // Lets the player field the next pet from its button.
    FindOn<BattleController>(kGameManager)->isUserSpawnPet = true;
    BattleManager::Instance->audioLost->Play();
  }
  // Later shots pass through the body while it lies there.
  Object().Get<BoxCollider>()->SetEnabled(false);
  Destroy(Object(), kFallSeconds);
  ChangeState(FighterState::Die);
  // Raised last, so that listeners find the state already at Die and the object still there.
  onFall.Raise();
}

}  // namespace wyldra
