#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// Walks its object over the navigation mesh, facing its way. It starts on the nearest walkable point, finds
/// a new way when the object is moved by other means, and forgets its destination when disabled.
class NavMeshAgent : public Component {
 public:
  /// Units per second.
  float speed = 3.5f;
  /// Degrees per second.
  float angularSpeed = 360;
  /// It halts once no more than this remains of its way.
  float stoppingDistance = 0;

  /// Heads for the reachable point nearest to the target. False when disabled or when there is no mesh.
  bool SetDestination(Vec3 target);
  /// The length of the rest of the way: 0 on arrival, and with no destination.
  float RemainingDistance() const;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Plan(Vec3 target);

  /// The corners still ahead, the destination first.
  std::vector<Vec3> corners;
  /// Where it last put its object.
  Vec3 position{0};
};

}  // namespace wyldra
