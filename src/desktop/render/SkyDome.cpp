/*
 * Builds the sky as quads between six rings of fixed elevation, from 8 degrees below the horizon
 * to straight overhead, centred on the eye.
 */
#include "desktop/render/SkyDome.h"

#include <cmath>

namespace wyldra {
namespace {

constexpr int kSegments = 16;
// Counting in near clip distances keeps the dome well beyond the near plane whatever the camera: a
// near clip of 0.1 gives a radius of 2.
constexpr float kRadiusInNearClips = 20;

struct Ring {
  float elevationDegrees;
  Color color;
};

}  // namespace

std::vector<Quad> SkyDome(const Sky& sky, const Viewpoint& viewpoint) {
  const std::array<Ring, 6> rings{{{-8, sky.ground},
                                   {0, sky.horizon},
                                   {10, Mix(sky.horizon, sky.zenith, 0.48f)},
                                   {21, Mix(sky.horizon, sky.zenith, 0.82f)},
                                   {35, sky.zenith},
                                   {90, sky.zenith}}};
  const auto point = [&](const Ring& ring, int segment) {
    const float elevation = glm::radians(ring.elevationDegrees);
    // The remainder brings segment 16 back to 0, so the last quad of a band ends on exactly the
    // corners the first began with and rounding leaves no seam.
    const float heading = 2 * kPi * (segment % kSegments) / kSegments;
    const float across = std::cos(elevation);
    const Vec3 direction(across * std::sin(heading), std::sin(elevation), across * std::cos(heading));
    return viewpoint.position + direction * (viewpoint.nearClip * kRadiusInNearClips);
  };
  std::vector<Quad> quads;
  for (size_t band = 1; band < rings.size(); ++band) {
    const Ring& low = rings[band - 1];
    const Ring& high = rings[band];
    for (int i = 0; i < kSegments; ++i) {
      quads.push_back({.corners = {point(low, i), point(high, i), point(high, i + 1), point(low, i + 1)},
                       .color = high.color,
                       .bottomColor = low.color});
    }
  }
  return quads;
}

}  // namespace wyldra
