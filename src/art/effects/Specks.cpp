/*
 * Paints the particle pictures from signed distances. A shape is a function from a point to its
 * distance from the outline, and CutOut() turns that into a soft-edged picture, white but for an
 * optional tinted rim. SpeckTexture() sets up the whole list on its first call, and after that
 * only looks one up.
 */
#include "art/effects/Specks.h"

#include <algorithm>
#include <array>

#include "art/modelling/Outlines.h"

namespace wyldra::art {
namespace {

constexpr int kSide = 96;            // Pixels.
constexpr float kSpan = 1.1f;        // The picture's width in outline units, which leaves a clear margin.
constexpr float kEdgeWidth = 0.05f;  // In outline units.
constexpr Color kEdge{0.68f, 0.58f, 0.7f};
constexpr Color kSoftEdge{0.88f, 0.86f, 0.94f};
constexpr Color kNoEdge{1, 1, 1};

// Negative inside the shape.
using DistanceTo = std::function<float(Vec2)>;

// Needs at least one corner, since the walk starts from the last to close the outline. The sign
// comes from counting crossings, so the corners may run either way round.
DistanceTo Polygon(std::vector<Vec2> corners) {
  return [corners = std::move(corners)](Vec2 point) {
    float nearest = kSpan;
    bool inside = false;
    Vec2 from = corners.back();
    for (const Vec2 to : corners) {
      const Vec2 edge = to - from, offset = point - from;
      const float along = std::clamp(glm::dot(offset, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
      nearest = std::min(nearest, glm::length(offset - edge * along));
      // The first test passes only for a side that spans the point's height, so `edge.y` is not
      // zero in the division.
      if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
      from = to;
    }
    constexpr float kRounding = 0.025f;
    // Taking the rounding off the distance grows the shape by 0.025 all round, which also rounds
    // its outer corners.
    return (inside ? -nearest : nearest) - kRounding;
  };
}

float Ball(Vec2 point) { return glm::length(point) - 0.5f; }
// A ring from 0.45 to 0.5. Nowhere is it deeper than 0.025, so a coloured edge of kEdgeWidth would
// cover all of it.
float Hoop(Vec2 point) { return std::abs(glm::length(point) - 0.475f) - 0.025f; }

float Puff(Vec2 point) {
  // Each lobe is (x, y, radius).
  constexpr std::array<Vec3, 5> kLobes{{{0, 0.15f, 0.33f},
                                        {-0.27f, 0, 0.23f},
                                        {0.28f, 0.02f, 0.22f},
                                        {-0.1f, -0.23f, 0.24f},
                                        {0.18f, -0.2f, 0.21f}}};
  float nearest = kSpan;
  for (const Vec3 lobe : kLobes) nearest = std::min(nearest, glm::distance(point, Vec2(lobe)) - lobe.z);
  return nearest;
}

TextureRef CutOut(std::string name, DistanceTo distanceTo, Color edge) {
  return Texture::FromFunction(std::move(name), [distanceTo = std::move(distanceTo), edge] {
    return Picture::Paint(kSide, kSide, [&](Vec2 uv) {
      const float distance = distanceTo(Vec2{uv.x - 0.5f, 0.5f - uv.y} * kSpan);
      const auto within = [&](float depth) {
        // A ramp one pixel wide, centred on the outline. A unit is 96 / 1.1, or about 87 pixels,
        // so the edge is some 4.4 pixels wide.
        return std::clamp(0.5f - (distance + depth) * kSide / kSpan, 0.0f, 1.0f);
      };
      return Mix(edge, kNoEdge, within(kEdgeWidth)).WithAlpha(within(0));
    });
  });
}

}  // namespace

TextureRef SpeckTexture(Speck speck) {
  // In the order of Speck, whose value is the index.
  static const std::array textures{
      CutOut("Ball", Ball, kNoEdge),
      CutOut("Puff", Puff, kSoftEdge),
      CutOut("Hoop", Hoop, kNoEdge),
      CutOut("Sparkle", Polygon(StarOutline(4, 0.32f)), kNoEdge),
      CutOut("Star", Polygon(StarOutline()), kEdge),
      CutOut("Heart", Polygon(HeartOutline()), kEdge),
      CutOut("Leaf", Polygon(LeafOutline()), kEdge),
      CutOut("Chip", Polygon({{-0.3f, -0.42f}, {0.26f, -0.34f}, {0.32f, 0.4f}, {-0.22f, 0.36f}}), kSoftEdge),
      CutOut("Bolt", Polygon(BoltOutline()), kEdge),
      CutOut("Zed",
             Polygon({{-0.38f, -0.45f},
                      {0.38f, -0.45f},
                      {0.38f, -0.24f},
                      {-0.04f, -0.24f},
                      {0.38f, 0.26f},
                      {0.38f, 0.45f},
                      {-0.38f, 0.45f},
                      {-0.38f, 0.24f},
                      {0.04f, 0.24f},
                      {-0.38f, -0.26f}}),
             {0.3f, 0.25f, 0.6f}),
      CutOut("Impact", Polygon(StarOutline(9, 0.58f)), {1, 0.6f, 0.3f}),
  };
  return textures[static_cast<std::size_t>(speck)];
}

}  // namespace wyldra::art
