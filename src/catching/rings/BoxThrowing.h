#pragma once

#include "core/helpers/SwipeMeter.h"
#include "platform/audio/AudioSource.h"

namespace wyldra {

class PetCatchCanvasManager;
class PetCatchController;
class Rigidbody;
class RingCount;
class SwitchModeCamController;
class Text;
class ToturialCatchingPet;

/// One ring: held before the camera until a swipe throws it, then in flight until it hits the pet or runs
/// out.
class BoxThrowing : public Component {
 public:
  /// In the ring's own axes, for a swipe of that length in pixels. `direction` is its start minus its end.
  static Vec3 ThrowForce(float distance, Vec2 direction, bool isARCam);
  static Vec3 CaculatorForceStart(Vec3 direction, float ratio);

  Template collideVFX;
  /// The ring's body, where the hit effect appears.
  Ref<GameObject> parent;
  /// The trigger, off until the throw.
  Ref<Collider> cardboardBoxCollider;
  Ref<Text> boxCount;
  Ref<AudioSource> boxThrowSource;
  AudioClipRef boxThrowSound;
  bool canSwipe = true;
  /// Still in hand.
  bool canInteracted = true;

  void Throw(float distance, Vec2 direction);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Release(const Stroke& stroke);

  SwipeMeter swipe;
  Ref<Rigidbody> rb;
  Ref<PetCatchController> petCatchController;
  Ref<ToturialCatchingPet> toturialCatchingPet;
  Ref<SwitchModeCamController> switchModeCamController;
  Ref<RingCount> ringCount;
  Ref<PetCatchCanvasManager> petCatchCanvasManager;
};

}  // namespace wyldra
