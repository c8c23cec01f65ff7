/*
 * Turns the first finger's touches into orders for the fighter on the field. SwipeScreen keeps
 * where the touch began and hands movement to Drag and lifting to Release, while stopTouch allows
 * one swipe a touch. InitStartBattle resets the side, SendFighter supplies each pet, and Update
 * ends the side once it has neither a fighter nor pets to send.
 */
#include "battle/match/BattleController.h"

#include "battle/field/PetSpeedBattleController.h"
#include "battle/hud/BattlingUIControl.h"
#include "battle/match/BattleEvents.h"
#include "battle/match/BattleManager.h"
#include "battle/panels/BattleSceneManager.h"
#include "battle/panels/TutorialBattle.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace wyldra {
namespace {

// Left of these, in pixels, an attack is asked for on the left.
constexpr float kPowerShotDivide = 550;
// This is 58 percent of the width: on a screen 1000 pixels wide, taps left of 580 attack on the
// left.
constexpr float kTapDivide = Screen::kWidth * 0.08f + Screen::kWidth / 2;

}  // namespace

void BattleController::Start() {
  ShowCounters();
  BattleOverTimeEvent::GetInstant().Add(this, &BattleController::BattleOverTime);
  tutorialBattle = FindByType<TutorialBattle>();
}

void BattleController::InitStartBattle() {
  ResetSide();
  myPettBallte = nullptr;
  userShieldCount = userPowerCount = kShieldsAndPowerShots;
  stopTouch = isQuit = false;
  ShowCounters();
}

void BattleController::SendFighter(PetSpeedBattleController& fighter) {
  isUserSpawnPet = false;
  myPettBallte = fighter;
  Enlist(fighter);
}

void BattleController::Update() {
  if (isEndBattle) return;
  if (myPettBallte || HasPetsToSend()) {
    SwipeScreen();
  } else {
    EndBattle();
    UserBattleDieEvent::GetInstant().Raise(GetSumHealth());
  }
}

void BattleController::SwipeScreen() {
  const std::optional<Touch>& touch = Input::FirstTouch();
  if (!touch) return;
  // Both ends of a touch are noted before the return below, so one that starts on the UI or
  // without a fighter leaves no stale start or flag behind.
  if (touch->phase == TouchPhase::Began) startTouchPosition = touch->position;
  if (touch->phase == TouchPhase::Ended) stopTouch = false;
  if (!myPettBallte || Ui::IsTouchOnUi()) return;
  if (touch->phase == TouchPhase::Moved && !stopTouch) Drag(touch->position);
  if (touch->phase == TouchPhase::Ended) Release(touch->position);
}

void BattleController::Drag(Vec2 currentPosition) {
  const Vec2 moved = currentPosition - startTouchPosition;
  if (std::abs(moved.y) > std::abs(moved.x)) {
    // Short upright moves keep the touch open. Past the range it is spent, even in a speed battle,
    // where nothing is fired. With a range of 100, a move of (30, 120) is a swipe up.
    stopTouch = std::abs(moved.y) > swipeRageTopDown;
    if (!stopTouch || !BattleManager::Instance->IsPowerBattle()) return;
    moved.y > 0 ? SwipeUp(currentPosition) : SwipeDown();
  } else if (std::abs(moved.x) > swipeRage) {
    stopTouch = true;
    moved.x < 0 ? myPettBallte->DoMoveToLeft() : myPettBallte->DoMoveToRight();
  }
}

void BattleController::Release(Vec2 endTouchPosition) {
  const Vec2 moved = glm::abs(endTouchPosition - startTouchPosition);
  // stopTouch is already false here, so the distance alone tells a tap from a swipe.
  if (moved.x >= tapRange || moved.y >= tapRange || !myPettBallte->isReaddy) return;
  endTouchPosition.x < kTapDivide ? myPettBallte->DoAttackLeft() : myPettBallte->DoAttackRight();
}

void BattleController::SwipeUp(Vec2 currentPosition) {
  if (userPowerCount > 0) {
    currentPosition.x < kPowerShotDivide ? myPettBallte->DoAttackPow2Left()
                                         : myPettBallte->DoAttackPow2Right();
    --userPowerCount;
    ShowCounters();
  }
  tutorialBattle->CloseTutPow();
}

void BattleController::SwipeDown() {
  tutorialBattle->CloseTutActiveShield();
  if (userShieldCount == 0) return;
  ActiveUserShield();
  --userShieldCount;
  ShowCounters();
}

void BattleController::ActiveUserShield() {
  DropShield(userShield, myPettBallte->Object());
  audioShield->Play();
}

// BattleManager settles the result before it raises this event, so nothing is decided here; ending
// the side keeps Update from reading more touches.
void BattleController::BattleOverTime() {
  EndBattle();
  battleSceneManager->ShowTimeUpLost();
  battleSceneManager->ShowTimeUpWon();
}

void BattleController::ShowCounters() {
  battlingUIControl->shieldAmount->text = std::to_string(userShieldCount);
  battlingUIControl->powerAmount->text = std::to_string(userPowerCount);
}

}  // namespace wyldra
