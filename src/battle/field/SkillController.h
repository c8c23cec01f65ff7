#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wyldra {

/// A shot or power shot, on the object that carries its rigid body.
class SkillController : public Component {
 public:
  /// Seconds from AttackTo to the launch.
  float shootWaitTime = 0;
  /// The visible part, shown at the launch.
  Ref<GameObject> bullet;
  Ref<Collider> sphereCollider;

  float Dam = 0;
  std::string PetElement;

  /// The shot that a collider belongs to, if any.
  static Ref<SkillController> Of(const Collider& collider);

  /// Launches with an impulse of `speed` times the way to `target`.
  void AttackTo(Vec3 target, float speed, float dam, const std::string& petElement);
  Vec3 Direction() const { return endPoint - startPoint; }
  Vec3 EndPoint() const { return endPoint; }
  void EnableBoxCollider();

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDestroy() override;

 private:
  Routine Shoot(float speed);

  Vec3 startPoint{0};
  Vec3 endPoint{0};
};

}  // namespace wyldra
