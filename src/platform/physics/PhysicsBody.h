#pragma once

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Ref.h"

namespace wyldra {

/// A Rigidbody's simulated pose. Its object shows a blend of the last two steps, so that motion is smooth at
/// any frame rate; whatever the game does to the object between steps is carried over into the simulation.
class PhysicsBody {
 public:
  struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
  };

  explicit PhysicsBody(Rigidbody& rigidbody) : rigidbody(&rigidbody) {}

  /// Puts the object at its simulated pose, and lets forces, gravity and drag act on the velocity.
  void BeginStep(float seconds);
  void EndStep(const Pose& reached);
  /// Puts the object that share of the way from the last step but one to the last.
  void Show(float blend);

  /// How far the last step took it.
  Vec3 Motion() const { return moving ? current.position - previous.position : Vec3(0); }

  Ref<Rigidbody> rigidbody;

 private:
  void AdoptChanges();
  void Place(const Pose& pose);
  Pose ObjectPose() const;

  bool moving = false;
  Pose previous;
  Pose current;
  Pose shown;
};

}  // namespace wyldra
