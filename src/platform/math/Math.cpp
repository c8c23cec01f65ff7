/*
 * Wraps glm with angles in degrees and with defined answers for degenerate vectors. Lengths of
 * 1e-6 or less normalise to exactly zero, which LookRotation tests for.
 */
#include "platform/math/Math.h"

#include <algorithm>

namespace wyldra {

namespace {
constexpr float kTiny = 1e-6f;
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float maxDistance) {
  const float distance = Distance(from, target);
  // The zero test is for a negative maxDistance, which gets past the first test and would then
  // divide by zero. From 0 towards 10, -3 gives -3.
  if (distance <= maxDistance || distance == 0) return target;
  return from + (target - from) * (maxDistance / distance);
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat Euler(float x, float y, float z) {
  return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // Here `up` is zero or parallel to `forward`, so another axis stands in: +z for a steep
  // direction and +y otherwise, neither of which can be parallel to it.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? kForward : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
  return glm::normalize(glm::slerp(from, to, std::clamp(t, 0.f, 1.f)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  // The columns are the rotated axes, so a point is scaled first, then turned, then moved.
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace wyldra
