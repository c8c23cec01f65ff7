#pragma once

#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wyldra {

class WalkableMesh;

/// Level ground that agents walk on while it is enabled: a rectangle centred on its object's world position,
/// along the world's axes, less the obstacles. The mesh is built on first use; after that the fields are
/// fixed but the ground still moves with the object.
class NavMeshSurface : public Component {
 public:
  /// A round thing to walk around, placed relative to the centre of the ground.
  struct Obstacle {
    float x = 0;
    float z = 0;
    float radius = 0.5f;
  };

  /// Along x and z.
  Vec2 size{40, 40};
  std::vector<Obstacle> obstacles;
  /// How far agents keep from obstacles and from the edge.
  float agentRadius = 0.5f;

  /// In coordinates relative to the object's position.
  const WalkableMesh& Mesh();

 private:
  std::shared_ptr<const WalkableMesh> mesh;
};

}  // namespace wyldra
