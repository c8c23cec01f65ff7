#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "play/Steering.h"
#include "play/pet/BalloonGame.h"
#include "play/pet/LivePlan.h"
#include "play/pet/PetSpeech.h"
#include "play/pet/PetState.h"

namespace wyldra {

class Animation;
class Button;

/// Decides everything that the pet on show does by itself, as a machine of named states with one timer. It
/// runs the way back to the player and holds what the states share; the other steps are in LivePlan,
/// Mealtime, ToyChase, BalloonGame and MonsterFight.
class PetEatController : public Component {
 public:
  /// Units per second.
  float speedJump = 0, speedWalk = 0, speedRun = 0;
  /// Of the wander area.
  float radios = 7;
  float damping = kTurnDamping;
  /// How near a balloon must sink before a waiting pet goes for it.
  float distanceAttack = 1.5f;
  /// From the food to the point that the pet heads for.
  Vec3 offset{0};
  /// Hidden by every clip operation. The fourth shows sleep.
  std::vector<Ref<GameObject>> effectPrefabsPet;
  /// The burst of the next balloon to pop.
  Template vfxBalloon;

  /// The camera that the pet faces, and the marker ahead of it that the pet comes back to.
  Ref<GameObject> arCamera, placeToPetComeIn;
  Vec3 placeToPetComeInProjector{0};
  Ref<GameObject> food, toy;
  /// 0 to 99: the pet walks to its food when this is odd, and runs when it is even.
  int randomAnimationToFood = 0;
  /// The seconds that a toy attack lasts.
  int randomAttackBear = 6;
  /// Seconds in the current state, or in the current entry of the live plan.
  float timeProcessed = 0;
  /// Set by the clip operations.
  float speed = 1.4f;
  /// Whether a living pet moves along its wander points.
  bool isRunning = true;
  PetSpeech speech;

  const std::string& State() const { return state; }
  /// Takes a name of PetState. Changing to the current state starts it again.
  void ChangeState(const std::string& newState);
  void HaveFood(GameObject& landedFood);
  void HaveToy(GameObject& thrownToy);
  /// Takes the food and the toy away and calls the pet.
  void BellButton();
  void WhenBellButtonClick();
  void DelayNextAnimation() { livePlan.Advance(); }
  void SetPlaceToPetComeInProjector();
  /// Once the come-in point has been moved away from where the pet waits or wanders, as a pan or a change of
  /// camera moves it: such a pet comes back to the new point and lives around it. A busy pet comes back there
  /// anyway when it is done.
  void FollowComeInPoint();

  void IdleAnimation();
  void WalkAnimation();
  void RunAnimation();
  void SurpriseAnimation();
  void SleepAnimation();
  void EatAnimation();
  void AttackAnimation();
  void JumpAnimation();

  void OnClickEnabledButton() { SetButtonsEnabled(true); }
  void OnClickDisabledButton() { SetButtonsEnabled(false); }

  // One frame of moving or turning.
  void MoveToward(Vec3 point) { StepToward(Object(), point, speed); }
  void PetLookAt(Vec3 point) { TurnToward(Object(), point, damping); }
  void LookAtFood() { LookAtItem(food); }
  void LookAtToy() { LookAtItem(toy); }
  void LookAtCamera() { PetLookAt(arCamera->Position()); }
  void RunToComeInPoint();

  /// The toy's place at the pet's own height.
  Vec3 PointBelowToy() const { return WithY(toy->Position(), Object().Position().y); }
  float DistanceTo(Vec3 point) const { return Distance(Object().Position(), point); }

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  struct StateRule;
  static const StateRule* RuleOf(std::string_view name);

  void MoveToPlayer();
  void WaitAtComeInPoint();
  void PlanLife();
  void PlayClip(const char* clip, float clipSpeed);
  void LookAtItem(const Ref<GameObject>& item);
  void SetButtonsEnabled(bool value);

  std::string state;
  LivePlan livePlan;
  BalloonGame balloonGame;
  Ref<Animation> animation;
  Ref<Button> foodButton, toyButton;
};

/// Sends the pet on show, if there is one, back to its come-in point.
void CallPetBack();

}  // namespace wyldra
