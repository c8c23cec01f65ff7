#pragma once

#include <string>

#include "core/helpers/SwipeMeter.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Event.h"

namespace wyldra {

class Rigidbody;
class TrapSceneController;
class TutorialSetTrap;
struct TrapSupply;

/// A trap in hand: a tap selects its kind, a swipe throws it, and it is set where it lands.
class TrapThrowing : public Component {
 public:
  static constexpr char kGroundTag[] = "Ground";
  /// How much larger than in hand a thrown trap is.
  static constexpr float kThrownScale = 4;

  /// Newtons for each pixel of the swipe.
  float throwForceInXandY = 1;
  /// Newtons for a swipe of one second; a quicker one pushes harder.
  float throwForceInZ = 50;
  /// Still in hand.
  bool canInteracted = true;
  Ref<Rigidbody> rb;
  Event<> tapEvent;
  /// Its kind's item name.
  std::string trapName;
  Ref<AudioSource> trapThrowSource;
  AudioClipRef trapThrowSound;

  /// Selects this kind, and leaves for the shop when there is none of it left.
  void TrapTouched();
  /// Throws by the last swipe, if that was `dis` pixels long and the label `count` shows a trap to throw.
  void AddForceTrap(float dis, const std::string& count);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  TrapSupply& Supply() const;

  SwipeMeter swipes;
  Stroke lastSwipe;
  Ref<TrapSceneController> trapSceneController;
  Ref<TutorialSetTrap> tutorialSetTrap;
};

}  // namespace wyldra
