#pragma once

#include <glm/mat3x3.hpp>

#include "platform/math/Math.h"

namespace wyldra::art {

// How far a point is from a surface (negative inside), and which way is out.
struct FieldSample {
  float distance;
  Vec3 normal;
};

// A ball or a tapered limb with round ends, possibly squashed: what soft figures are made of.
class Blob {
 public:
  static Blob Ball(Vec3 centre, float radius);
  static Blob Ball(Vec3 centre, Vec3 radii);
  static Blob Limb(Vec3 from, float fromRadius, Vec3 to, float toRadius);

  // The same blob, `factor` times as thick along `direction`.
  Blob Squashed(Vec3 direction, float factor) const;
  // Its reflection in the plane x = 0.
  Blob Mirrored() const;
  bool IsCentred() const { return from_.x == 0 && to_.x == 0; }

  // A ball's centre, or where a limb starts.
  Vec3 Origin() const { return from_; }
  Vec3 Min() const { return min_; }
  Vec3 Max() const { return max_; }
  // Whether the point may lie within `reach` of the blob; far cheaper than `Sample`.
  bool IsNear(Vec3 point, float reach) const {
    return point.x > min_.x - reach && point.x < max_.x + reach && point.y > min_.y - reach &&
           point.y < max_.y + reach && point.z > min_.z - reach && point.z < max_.z + reach;
  }

  FieldSample Sample(Vec3 point) const;

 private:
  Blob(Vec3 from, float fromRadius, Vec3 to, float toRadius, const glm::mat3& toRound);

  Vec3 from_, to_;
  float fromRadius_, toRadius_;
  glm::mat3 toRound_;  // Into the space where the cross-section is a circle; the next four live there.
  Vec3 axis_{0};
  float length_ = 0;
  float taper_ = 0;  // Radius gained per unit of length.
  float slope_ = 0;  // Tangent of the flank's angle to the axis.
  Vec3 min_, max_;
};

}  // namespace wyldra::art
