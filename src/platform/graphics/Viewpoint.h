#pragma once

#include "platform/graphics/Mesh.h"
#include "platform/math/Math.h"

namespace wyldra {

// A perspective eye that looks along its own z, with y up and x to the right.
struct Viewpoint {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;  // Vertical, in degrees.
  float aspect = 1;        // Width over height.
  float nearClip = 0.1f;
  float farClip = 500;

  // World to clip space.
  Mat4 ViewProjection() const;
  // Viewport points run from (0, 0) at the bottom left to (1, 1); their z is the depth in front of the eye.
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;
  bool Sees(const BoundingSphere& sphere) const;

 private:
  Vec2 HalfExtentAtUnitDepth() const;
};

}  // namespace wyldra
