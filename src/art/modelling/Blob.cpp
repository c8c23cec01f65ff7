/*
 * Models a blob as a limb with two round ends, possibly squashed, and samples its distance field.
 * The constructor derives the axis, taper and bounds that Sample relies on, and toRound_ maps
 * space to where the limb is round. Squashed and Mirrored go back through the constructor, so the
 * derived values always match.
 */
#include "art/modelling/Blob.h"

#include <algorithm>
#include <cmath>

namespace wyldra::art {
namespace {

constexpr float kTiny = 1e-6f;
// Keeps the root for slope_ above zero when one end swallows the other.
constexpr float kSteepestTaper = 0.95f;

glm::mat3 Scaling(Vec3 factors) { return {factors.x, 0, 0, 0, factors.y, 0, 0, 0, factors.z}; }

}  // namespace

Blob::Blob(Vec3 from, float fromRadius, Vec3 to, float toRadius, const glm::mat3& toRound)
    : from_(from), to_(to), fromRadius_(fromRadius), toRadius_(toRadius), toRound_(toRound) {
  const Vec3 span = toRound * (to - from);
  length_ = glm::length(span);
  // A ball has no length, so axis and taper are skipped here and Sample makes the same test before
  // using them.
  if (length_ > kTiny) {
    axis_ = span / length_;
    taper_ = (toRadius - fromRadius) / length_;
    const float sine = std::clamp(taper_, -kSteepestTaper, kSteepestTaper);
    slope_ = sine / std::sqrt(1 - sine * sine);
  }
  // A row's length in the inverse is how far a unit ball reaches along that axis. For a ball with
  // radii 2, 1, 1 that gives 2, 1, 1. toRound must be invertible.
  const glm::mat3 rows = glm::transpose(glm::inverse(toRound));
  const Vec3 extent{glm::length(rows[0]), glm::length(rows[1]), glm::length(rows[2])};
  min_ = glm::min(from - extent * fromRadius, to - extent * toRadius);
  max_ = glm::max(from + extent * fromRadius, to + extent * toRadius);
}

Blob Blob::Ball(Vec3 centre, float radius) { return Limb(centre, radius, centre, radius); }

Blob Blob::Ball(Vec3 centre, Vec3 radii) { return {centre, 1, centre, 1, Scaling(1.0f / radii)}; }

Blob Blob::Limb(Vec3 from, float fromRadius, Vec3 to, float toRadius) {
  return {from, fromRadius, to, toRadius, glm::mat3(1)};
}

Blob Blob::Squashed(Vec3 direction, float factor) const {
  const Vec3 unit = glm::normalize(direction);
  // A factor of 0.5 doubles distances along the direction, which halves the thickness. It is
  // applied before toRound_, so the direction is in the blob's outer space. Zero is not allowed.
  const glm::mat3 stretch = glm::mat3(1) + glm::outerProduct(unit, unit) * (1 / factor - 1);
  return {from_, fromRadius_, to_, toRadius_, toRound_ * stretch};
}

Blob Blob::Mirrored() const {
  const glm::mat3 flip = Scaling({-1, 1, 1});
  // The flip undoes itself, so a mirrored point maps back to the original before it is made round.
  return {flip * from_, fromRadius_, flip * to_, toRadius_, toRound_ * flip};
}

FieldSample Blob::Sample(Vec3 point) const {
  Vec3 offset = toRound_ * (point - from_);
  float radius = fromRadius_;
  if (length_ > kTiny) {
    const float along = glm::dot(offset, axis_);
    const float across = std::sqrt(std::max(0.0f, glm::dot(offset, offset) - along * along));
    // The nearest surface of a taper lies square to its side, not to its axis. Radii 0.1 and 0.4
    // over a length of 0.5 give a slope of 0.75, so a point 0.2 off the axis moves 0.15 along.
    const float nearest = std::clamp(along + across * slope_, 0.0f, length_);
    offset -= axis_ * nearest;
    radius += taper_ * nearest;
  }
  offset.y += kTiny;  // The very centre has no way out.
  const float reach = glm::length(offset);
  // Dividing by the gradient's length undoes the squash, exactly at the surface and nearly around it.
  const Vec3 gradient = offset * toRound_;
  const float inverseSteepness = 1 / glm::length(gradient);
  // Without a squash the gradient is as long as reach, leaving plain reach minus radius: negative
  // inside, zero on the surface.
  return {(reach - radius) * reach * inverseSteepness, gradient * inverseSteepness};
}

}  // namespace wyldra::art
