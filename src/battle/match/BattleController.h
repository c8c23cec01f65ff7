#pragma once

#include "battle/match/BattleSide.h"

namespace wyldra {

class AudioSource;
class BattleSceneManager;
class TutorialBattle;

/// The player's side. A sideways swipe changes lanes and a tap shoots; in a power battle a swipe up fires a
/// power shot and a swipe down raises a shield.
class BattleController : public BattleSide {
 public:
  /// In pixels: a sideways and an upright swipe go further than the first two, a tap less far than the third.
  float swipeRage = 0, swipeRageTopDown = 0, tapRange = 0;
  Ref<BattleSceneManager> battleSceneManager;
  Template userShield;
  Ref<AudioSource> audioShield;

  Ref<PetSpeedBattleController> myPettBallte;
  /// The player may send the next pet.
  bool isUserSpawnPet = true;
  bool isQuit = false;

  void InitStartBattle();
  /// Takes over the fighter that the player has just sent.
  void SendFighter(PetSpeedBattleController& fighter);
  int userPetUsed() const { return petsSent; }
  void SwipeScreen();
  void ActiveUserShield();
  void BattleOverTime();

  void Start() override;
  void Update() override;

 private:
  void Drag(Vec2 currentPosition);
  void Release(Vec2 endTouchPosition);
  void SwipeUp(Vec2 currentPosition);
  void SwipeDown();
  void ShowCounters();

  Ref<TutorialBattle> tutorialBattle;
  Vec2 startTouchPosition{0};
  /// The current touch has had its swipe.
  bool stopTouch = false;
  int userShieldCount = kShieldsAndPowerShots;
  int userPowerCount = kShieldsAndPowerShots;
};

}  // namespace wyldra
