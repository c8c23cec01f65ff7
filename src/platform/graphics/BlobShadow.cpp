#include "platform/graphics/BlobShadow.h"

#include <algorithm>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/SoftDot.h"

namespace wyldra {
namespace {

constexpr Color kShade = Color::Hex(0x2a1f4d);
constexpr float kLift = 0.02f;      // Keeps it clear of the ground's own surface.
constexpr float kSoftEdge = 1.25f;  // The dot is half faded at the shadow's radius.
constexpr float kHalfFadeHeight = 3;

}  // namespace

void BlobShadow::Submit(WorldView& view) const {
  const Vec3 position = Object().Position();
  const float ground = groundHeight.value_or(position.y);
  const Vec3 center = WithY(position, ground + kLift);
  const float reach = radius * kSoftEdge * Object().WorldScale().x;
  const float fade = kHalfFadeHeight / (kHalfFadeHeight + std::max(position.y - ground, 0.f));
  view.shadows.push_back({.corners = Quad::CornersAround(center, kRight * reach, kForward * reach),
                          .texture = SoftDot(),
                          .color = kShade.WithAlpha(opacity * fade)});
}

}  // namespace wyldra
