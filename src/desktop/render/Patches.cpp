#include "desktop/render/Patches.h"

#include <algorithm>
#include <limits>

namespace wyldra {
namespace {

// In cells, around what is smoothed.
constexpr float kMargin = 0.3f;

// A box in clip space, where the picture runs from -1 to 1.
struct Extent {
  void Include(const Vec4& point, Vec2 swell) {
    // What reaches behind the eye can show anywhere.
    const bool ahead = point.w > 0;
    low = glm::min(low, ahead ? (Vec2(point) - swell) / point.w : Vec2(-1));
    high = glm::max(high, ahead ? (Vec2(point) + swell) / point.w : Vec2(1));
  }

  Vec2 low{std::numeric_limits<float>::max()};
  Vec2 high{std::numeric_limits<float>::lowest()};
};

}  // namespace

Patches Patches::Everywhere() {
  Patches all;
  for (auto& row : all.rows) row.set();
  return all;
}

void Patches::Cover(std::span<const PosedVertex> vertices, const Mat4& toClip, float swell) {
  const Mat4 axes = glm::transpose(toClip);
  const Vec2 clipSwell = swell * Vec2(glm::length(Vec3(axes[0])), glm::length(Vec3(axes[1])));
  Extent extent;
  for (const PosedVertex& vertex : vertices) extent.Include(toClip * Vec4(vertex.position, 1), clipSwell);
  Cover(extent.low, extent.high);
}

void Patches::Cover(std::span<const Quad> quads, const Mat4& toClip, Edges edges) {
  // How far ahead of the near plane a point in clip space lies.
  const auto ahead = [](const Vec4& point) { return point.z + point.w; };
  for (const Quad& quad : quads) {
    std::array<Vec4, 4> corners;
    std::ranges::transform(quad.corners, corners.begin(),
                           [&](Vec3 corner) { return toClip * Vec4(corner, 1); });
    // Only what lies beyond the near plane shows: a particle behind the eye covers nothing.
    Extent extent;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec4& from = corners[i];
      const Vec4& to = corners[(i + 1) % corners.size()];
      if (ahead(from) >= 0) extent.Include(from, Vec2(0));
      if ((ahead(from) >= 0) != (ahead(to) >= 0)) {
        extent.Include(glm::mix(from, to, ahead(from) / (ahead(from) - ahead(to))), Vec2(0));
      }
    }
    Cover(extent.low, extent.high, edges);
  }
}

void Patches::Cover(Vec2 low, Vec2 high, Edges edges) {
  const Vec2 grid(kColumns, kRows);
  const float margin = edges == Edges::Smoothed ? kMargin : 0;
  const Vec2 first = glm::max(glm::floor((low + 1.f) / 2.f * grid - margin), Vec2(0));
  const Vec2 end = glm::min(glm::ceil((high + 1.f) / 2.f * grid + margin), grid);
  if (!glm::all(glm::lessThan(first, end))) return;
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) rows[row].set(column);
  }
}

Patches Patches::operator|(const Patches& other) const {
  Patches both;
  std::ranges::transform(rows, other.rows, both.rows.begin(), std::bit_or());
  return both;
}

std::vector<Patches::Box> Patches::Boxes(int width, int height) const {
  const auto x = [=](int column) { return column * width / kColumns; };
  const auto y = [=](int row) { return row * height / kRows; };
  std::vector<Box> boxes;
  // Rows that are alike share their boxes.
  for (int bottom = 0, top = 0; bottom < kRows; bottom = top) {
    const auto& cells = rows[bottom];
    while (top < kRows && rows[top] == cells) ++top;
    for (int left = 0, right = 0; left < kColumns; left = right) {
      while (right < kColumns && cells[right] == cells[left]) ++right;
      if (cells[left]) boxes.push_back({x(left), y(bottom), x(right) - x(left), y(top) - y(bottom)});
    }
  }
  return boxes;
}

}  // namespace wyldra
