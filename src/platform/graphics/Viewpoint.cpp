/*
 * Converts between world, viewport and clip space and tests spheres against the view, working in
 * the eye's own frame. The rotation must be of length 1, because its conjugate serves as its
 * inverse.
 */
#include "platform/graphics/Viewpoint.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

namespace wyldra {

Mat4 Viewpoint::ViewProjection() const {
  const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip) * view;
}

Vec3 Viewpoint::ViewportToWorld(Vec3 point) const {
  return position + rotation * (Vec3((Vec2(point) * 2.f - 1.f) * HalfExtentAtUnitDepth(), 1) * point.z);
}

Vec3 Viewpoint::WorldToViewport(Vec3 point) const {
  const Vec3 local = glm::conjugate(rotation) * (point - position);
  // At depth 0 the division below has no answer.
  if (local.z == 0) return Vec3(0);
  return {Vec2(local) / (HalfExtentAtUnitDepth() * local.z) * 0.5f + 0.5f, local.z};
}

bool Viewpoint::Sees(const BoundingSphere& sphere) const {
  const Vec3 local = glm::conjugate(rotation) * (sphere.center - position);
  const Vec2 slope = HalfExtentAtUnitDepth();
  // Signed distances to the side planes. With slope 1, x at 3 and depth 1 this is 2 / 1.41, so a
  // sphere of radius 1.5 is seen.
  const Vec2 outsideBy = (glm::abs(Vec2(local)) - slope * local.z) / glm::sqrt(slope * slope + 1.f);
  return glm::max(glm::max(outsideBy.x, outsideBy.y), glm::max(nearClip - local.z, local.z - farClip)) <=
         sphere.radius;
}

Vec2 Viewpoint::HalfExtentAtUnitDepth() const {
  return Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView) / 2);
}

}  // namespace wyldra
