/*
 * Draws a plain or graded rectangle, or a sprite cut into nine pieces whose borders keep their
 * proportions while the middle stretches. The area is fitted to the sprite's aspect first, then
 * cut in canvas units and in texture coordinates alike, so that each piece finds its part of the
 * texture. Large pieces of a single colour are drawn without the texture.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>

#include "platform/ui/system/Painter.h"

namespace wyldra {
namespace {

// In square canvas units. Plain colour fills several times faster than a texture, but takes a draw call more.
constexpr float kLargeArea = 200 * 200;

// The four lines that cut one axis into border, middle and border.
using Cuts = std::array<float, 4>;

// Cut(0, 100, 10, 20) gives 0, 10, 80, 100. An axis that runs downwards takes negative borders:
// Cut(100, 0, -10, -20) gives 100, 90, 20, 0.
Cuts Cut(float from, float to, float firstBorder, float lastBorder) {
  return {from, from + firstBorder, to - lastBorder, to};
}

// The smaller ratio decides, so the shape fits both ways: 100x50 in 300x300 is scaled by 3 and
// lies between y 75 and 225.
Rect Centered(Vec2 shape, Vec2 room) {
  const Vec2 size = shape * std::min(room.x / shape.x, room.y / shape.y);
  return {(room - size) / 2.f, (room + size) / 2.f};
}

// The one colour of the texels in that box and next to it, if they have but one.
std::optional<Color> PlainColor(const Picture& picture, Vec2 uvMin, Vec2 uvMax) {
  const glm::ivec2 size(picture.width, picture.height);
  // One texel more on each side, because filtering blends neighbours in at the edge: texels 40 to
  // 60 are checked from 39 up to, but not including, 61.
  const glm::ivec2 first = glm::max(glm::ivec2(glm::round(uvMin * Vec2(size))) - 1, 0);
  const glm::ivec2 end = glm::min(glm::ivec2(glm::round(uvMax * Vec2(size))) + 1, size);
  if (first.x >= end.x || first.y >= end.y) return std::nullopt;
  const Pixel pixel = picture.At(first.x, first.y);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      if (picture.At(x, y) != pixel) return std::nullopt;
    }
  }
  constexpr float kFull = UINT8_MAX;
  return Color{pixel.r / kFull, pixel.g / kFull, pixel.b / kFull, pixel.a / kFull};
}

}  // namespace

void Image::Draw(Painter& painter) {
  Rect area{{0, 0}, painter.Size()};
  // With a bottom colour even a transparent top must be drawn, as the gradient may become visible
  // further down.
  if (area.IsEmpty() || (color.a <= 0 && !bottomColor)) return;
  if (!sprite) return painter.Fill(area, {.color = color, .bottomColor = bottomColor});

  const Vec2 texels = glm::max(sprite->texture->Size(), Vec2(1));
  if (preserveAspect) area = Centered(glm::max(glm::abs(sprite->Size()), Vec2(1)), area.max);
  const SpriteBorder& border = sprite->border;
  const Vec2 borders(border.left + border.right, border.top + border.bottom);
  float scale = borderScale;
  for (const int axis : {0, 1}) {
    // Shrinks the borders when they would overlap: 60 units of border in a width of 30 allow a
    // scale of 0.5 at most. Both axes share the smaller scale, so corners aren't distorted.
    if (borders[axis] > 0) scale = std::min(scale, area.Size()[axis] / borders[axis]);
  }

  // Rows run from the top, as the texture's do.
  const Cuts x = Cut(area.min.x, area.max.x, border.left * scale, border.right * scale);
  const Cuts y = Cut(area.max.y, area.min.y, -border.top * scale, -border.bottom * scale);
  const Cuts u = Cut(sprite->uvMin.x, sprite->uvMax.x, border.left / texels.x, border.right / texels.x);
  const Cuts v = Cut(sprite->uvMin.y, sprite->uvMax.y, border.top / texels.y, border.bottom / texels.y);
  const auto colorAt = [&](float height) {
    // Measured over the whole area, so the gradient runs on across the pieces: in an area 300
    // high, a piece whose top is 30 below the area's starts at 0.1.
    return Mix(color, bottomColor.value_or(color), (area.max.y - height) / area.Size().y);
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // `y` falls from row to row, so the next cut is the lower edge.
      const Rect piece{{x[column], y[row + 1]}, {x[column + 1], y[row]}};
      // Without borders the outer pieces have no extent, and the middle one alone draws the whole
      // sprite.
      if (piece.IsEmpty()) continue;
      const Vec2 uvMin(u[column], v[row]);
      const Vec2 uvMax(u[column + 1], v[row + 1]);
      // Sprites without borders skip the texel scan.
      const bool isLargeMiddle = borders != Vec2(0) && piece.Size().x * piece.Size().y > kLargeArea;
      const auto plain = isLargeMiddle ? PlainColor(sprite->texture->Pixels(), uvMin, uvMax) : std::nullopt;
      const Color tint = plain.value_or(Color{});
      painter.Fill(piece,
                   {.texture = plain ? nullptr : sprite->texture,
                    .uvMin = uvMin,
                    .uvMax = uvMax,
                    .color = colorAt(piece.max.y) * tint,
                    .bottomColor = bottomColor ? std::optional(colorAt(piece.min.y) * tint) : std::nullopt});
    }
  }
}

}  // namespace wyldra
