/*
 * Runs the pet as a state machine. Update advances the timer, looks up the rule for the state's
 * name, calls its step and then sets the food and toy buttons. Steps and outside events, such as
 * landed food, the bell or a trigger, move the machine on through ChangeState. The steps share the
 * timer, the food and toy references and the speed, which the last clip has set, so a clip must be
 * chosen before the pet moves. Start has to run first, since it finds the buttons, the animation
 * and the marker.
 */
#include "play/pet/PetEatController.h"

#include <optional>

#include "core/helpers/Reseed.h"
#include "core/player/PetIsPlaying.h"
#include "platform/animation/Animation.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "play/PlayNames.h"
#include "play/items/ItemSwipe.h"
#include "play/pet/Mealtime.h"
#include "play/pet/MonsterFight.h"
#include "play/pet/ToyChase.h"
#include "play/pet/habits/PetLookAtCamera.h"

namespace wyldra {
namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kWaitSeconds = 4;
constexpr int kShortestAttackSeconds = 6, kLongestAttackSeconds = 8;
constexpr std::size_t kSleepEffect = 3;

struct JumpClip {
  const char* species;
  const char* clip;
};
constexpr JumpClip kJumpClips[] = {
    {"Raccoon", "Surprise"},  {"Fox", "Surprise"},       {"Cat", "Surprise"},     {"Duck", "Surprise"},
    {"Elephant", "Surprise"}, {"Wild_Boar", "Surprise"}, {"Penguin", "Surprise"}, {"Dog", "Walk"},
    {"Bat", "AttackStand"},   {"Bear", "Run"},           {"Deer", "Run"},         {"Dragon", "Run"},
};

/// What a state does to the food and toy buttons after each step.
enum class Buttons { Enabled, Disabled, Unchanged };

}  // namespace

// One row of the state table. The step is a plain function pointer; lambdas without captures
// convert to it, and those written inside RuleOf can reach private members.
struct PetEatController::StateRule {
  const char* name;
  void (*step)(PetEatController&);
  Buttons buttons;
};

const PetEatController::StateRule* PetEatController::RuleOf(std::string_view name) {
  using namespace PetState;
  using enum Buttons;
  using Pet = PetEatController;
  static constexpr StateRule kRules[] = {
      {kMoveToPlayerStart, [](Pet& pet) { pet.MoveToPlayer(); }, Enabled},
      {kMoveToPlayerByBell, [](Pet& pet) { pet.MoveToPlayer(); }, Enabled},
      {kWatingEat, [](Pet& pet) { pet.WaitAtComeInPoint(); }, Enabled},
      {kLive, [](Pet& pet) { pet.livePlan.Live(pet); }, Enabled},
      {kFindAndMoveToFood, Mealtime::Approach, Disabled},
      {kEatFood, Mealtime::Eat, Unchanged},
      {kFindAndMoveToToy, ToyChase::Chase, Disabled},
      {kAttackToy, ToyChase::Maul, Disabled},
      {kAttackToyBalloon, [](Pet& pet) { pet.balloonGame.Push(pet); }, Disabled},
      {kWatingToyBalloon, BalloonGame::Wait, Disabled},
      {kAttackMonter, MonsterFight::Attack, Disabled},
      {kRunAway, MonsterFight::RunAway, Enabled},
      {kMoveBack, MonsterFight::MoveBack, Enabled},
      {kObserve, MonsterFight::Observe, Enabled},
      {kMoveToLeft, MonsterFight::MoveToLeft, Unchanged},
      {kMoveToRight, MonsterFight::MoveToRight, Disabled},
  };
  // The state is empty until the first ChangeState, and counts as the way back to the player.
  if (name.empty()) name = kMoveToPlayerStart;
  const auto found = std::ranges::find(kRules, name, &StateRule::name);
  // For an unknown name Update gets null and leaves the pet and the buttons as they are, while the
  // timer runs on.
  return found == std::end(kRules) ? nullptr : found;
}

void PetEatController::Start() {
  // Set before ChangeState below, which may already make a bubble from this template.
  speech.textConversation = PetIsPlaying::instance->textConversation;
  toyButton = FindOn<Button>(PlayObject::kToyButton);
  foodButton = FindOn<Button>(PlayObject::kFoodButton);
  balloonGame.Begin();
  // IdleAnimation uses this at once, so it has to be fetched first.
  animation = Object().Get<Animation>();
  IdleAnimation();
  placeToPetComeIn = FindByTag(PlayTag::kComeInPlace);
  arCamera = FindByName(PlayObject::kCamera);
  food = nullptr;
  ChangeState(PetState::kMoveToPlayerStart);
  PlanLife();
  FindOn<Button>(PlayObject::kBellButton)->onClick.Add(this, &PetEatController::BellButton);
}

void PetEatController::Update() {
  timeProcessed += Time::DeltaTime();
  const StateRule* rule = RuleOf(state);
  if (!rule) return;
  // The rule was taken before the step. If the step changes the state, the buttons still follow
  // the old state in this frame.
  rule->step(*this);
  // A pet that waits for a thrown item to come down leaves the pickers off, since picking would clear it.
  if (rule->buttons != Buttons::Unchanged)
    SetButtonsEnabled(rule->buttons == Buttons::Enabled && !ItemSwipe::AnyInFlight());
}

void PetEatController::OnTriggerEnter(Collider& other) {
  if (other.Object().tag == PlayTag::kToyToAttack) ChangeState(PetState::kAttackToy);
}

void PetEatController::ChangeState(const std::string& newState) {
  // The old bubble must go before a new one is made further down. Arrival is the exception, so
  // what the pet said on its way stays up while it waits.
  if (newState != PetState::kWatingEat) speech.Hush();
  state = newState;
  timeProcessed = 0;
  ReseedRandom();
  // Drawn on every change, so a toy attack starts with a fresh length of 6, 7 or 8 seconds.
  randomAttackBear = Random::Between(kShortestAttackSeconds, kLongestAttackSeconds);
  if (state == PetState::kMoveToPlayerStart) speech.WhenPetMoveToPlayer(Object());
  if (state == PetState::kMoveToPlayerByBell) WhenBellButtonClick();
}

void PetEatController::HaveFood(GameObject& landedFood) {
  food = landedFood;
  ChangeState(PetState::kFindAndMoveToFood);
  ReseedRandom();
  // Drawn once per food. Approach reads it every frame, and a new draw each time would make the
  // pet flicker between walking and running.
  randomAnimationToFood = Random::Between(0, 99);
}

void PetEatController::HaveToy(GameObject& thrownToy) {
  toy = thrownToy;
  ChangeState(PetState::kFindAndMoveToToy);
}

void PetEatController::BellButton() {
  Destroy(food);
  Destroy(toy);
  ChangeState(PetState::kMoveToPlayerByBell);
}

void PetEatController::WhenBellButtonClick() { speech.AnswerBell(Object()); }

void PetEatController::SetPlaceToPetComeInProjector() {
  placeToPetComeInProjector = OnGround(placeToPetComeIn, FindByTag(PlayTag::kGround));
}

void PetEatController::FollowComeInPoint() {
  // The marker is not projected here: the run heads for the point stored by the last
  // SetPlaceToPetComeInProjector.
  if (state == PetState::kWatingEat || state == PetState::kLive) ChangeState(PetState::kMoveToPlayerStart);
}

void PetEatController::MoveToPlayer() {
  // The way back ends by distance alone, so the timer is held at zero.
  timeProcessed = 0;
  if (DistanceTo(placeToPetComeInProjector) < kArrivalDistance) {
    ChangeState(PetState::kWatingEat);
  } else {
    RunToComeInPoint();
  }
}

void PetEatController::RunToComeInPoint() {
  RunAnimation();
  MoveToward(placeToPetComeInProjector);
  PetLookAt(placeToPetComeInProjector);
}

void PetEatController::WaitAtComeInPoint() {
  IdleAnimation();
  LookAtCamera();
  if (timeProcessed <= kWaitSeconds) return;
  // Renewed before each return to living, so that the wander points lie around the marker's
  // present place.
  PlanLife();
  ChangeState(PetState::kLive);
}

void PetEatController::PlanLife() {
  // Comes first because the wander points are scattered around the projected point.
  SetPlaceToPetComeInProjector();
  livePlan.CreatePointMove(placeToPetComeInProjector, radios);
  livePlan.CreateAnimationLive();
}

// Hiding every effect first keeps the sleep effect from outlasting the sleep clip. A null clip
// leaves the current one playing and still changes the speed.
void PetEatController::PlayClip(const char* clip, float clipSpeed) {
  for (const Ref<GameObject>& effect : effectPrefabsPet) effect->SetActive(false);
  speed = clipSpeed;
  animation->wrapMode = WrapMode::Loop;
  if (clip) animation->CrossFade(clip);
}

void PetEatController::IdleAnimation() {
  PlayClip("Idle", 0);
  isRunning = false;
}

void PetEatController::WalkAnimation() { PlayClip("Walk", speedWalk); }

void PetEatController::RunAnimation() { PlayClip("Run", speedRun); }

// The live plan counts surprise as a moving spell, so this clip needs a speed; with 0 the pet
// would stand still.
void PetEatController::SurpriseAnimation() { PlayClip("Surprise", speedRun); }

void PetEatController::SleepAnimation() {
  PlayClip("Sleep", 0);
  isRunning = false;
  // Has to follow PlayClip, which hides all effects. The call to at throws if the list has fewer
  // than four entries.
  effectPrefabsPet.at(kSleepEffect)->SetActive(true);
}

void PetEatController::EatAnimation() {
  PlayClip("Eat", 0);
  OnClickDisabledButton();
}

void PetEatController::AttackAnimation() { PlayClip("Attack", 0); }

void PetEatController::JumpAnimation() {
  const auto jump = std::ranges::find_if(
      kJumpClips, [this](const JumpClip& entry) { return NameContains(Object(), entry.species); });
  // The first table entry found in the pet's name wins. A Bear jumps with "Run"; a species outside
  // the table keeps its current clip and only takes the jump speed.
  PlayClip(jump == std::end(kJumpClips) ? nullptr : jump->clip, speedJump);
}

void PetEatController::LookAtItem(const Ref<GameObject>& item) {
  // Switched off before the check, so it goes off even when the item is gone; the pet then keeps
  // its heading.
  Object().Get<PetLookAtCamera>()->SetEnabled(false);
  if (item) TurnToward(Object(), item->Position());
}

void PetEatController::SetButtonsEnabled(bool value) {
  toyButton->SetEnabled(value);
  foodButton->SetEnabled(value);
}

void CallPetBack() {
  if (const auto pet = FindOnPet<PetEatController>()) pet->ChangeState(PetState::kMoveToPlayerStart);
}

}  // namespace wyldra
