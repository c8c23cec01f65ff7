/*
 * Carries out the edits that shapes are assembled with: merging, placing, colouring and
 * recomputing normals. Most work on a copy through `WithEachPoint`, and placement goes through
 * `Transformed`, which keeps normals and winding consistent. Points may be shared by triangles or
 * repeated at one position; `Smoothed` treats repeats as one, while `Patterned` and `Faceted`
 * split shared points where a corner needs its own colour or normal.
 */
#include "art/modelling/Shape.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>

namespace wyldra::art {
namespace {

// Positions that round to the same 1/8192 of a unit count as one, which absorbs small rounding
// differences between repeated points.
constexpr float kWeldCellsPerUnit = 8192;
constexpr float kTiny = 1e-12f;

using WeldKey = std::array<long, 3>;

WeldKey KeyOf(Vec3 position) {
  const Vec3 cell = position * kWeldCellsPerUnit;
  return {std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
}

// Normalising a zero vector would give NaN, which would then spread through sums of normals.
// `kTiny` is compared with the squared length, so the cut is at 1e-6.
Vec3 UnitOrUp(Vec3 vector) {
  return glm::dot(vector, vector) > kTiny ? glm::normalize(vector) : Vec3{0, 1, 0};
}

template <typename Change>
Shape WithEachPoint(Shape shape, Change change) {
  for (Vertex& point : shape.points) change(point);
  return shape;
}

}  // namespace

Shape& Shape::operator+=(const Shape& other) {
  // Taken before the points are appended, since the incoming indices count from the other shape's
  // own first point.
  const auto first = static_cast<std::uint32_t>(points.size());
  points.insert(points.end(), other.points.begin(), other.points.end());
  for (const std::uint32_t index : other.indices) indices.push_back(first + index);
  return *this;
}

Shape Shape::Transformed(const Mat4& matrix) const {
  // The inverse transpose keeps normals perpendicular to the surface under uneven scaling. The
  // matrix must be invertible, so no scale may be 0.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  Shape result = WithEachPoint(*this, [&](Vertex& point) {
    point.position = Vec3(matrix * Vec4(point.position, 1));
    point.normal = UnitOrUp(normalMatrix * point.normal);
  });
  const bool mirrored = glm::determinant(matrix) < 0;
  // A mirror image turns triangles inside out. Reversing the whole list flips each one's winding
  // and keeps the triples together: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
  if (mirrored) std::ranges::reverse(result.indices);
  return result;
}

Shape Shape::At(Vec3 offset) const { return Transformed(glm::translate(Mat4(1), offset)); }

Shape Shape::Turned(float x, float y, float z) const { return Transformed(glm::mat4_cast(Euler(x, y, z))); }

Shape Shape::Along(Vec3 direction) const {
  return Transformed(glm::mat4_cast(Quat(Vec3{0, 1, 0}, glm::normalize(direction))));
}

Shape Shape::Scaled(float x, float y, float z) const { return Transformed(glm::scale(Mat4(1), {x, y, z})); }

Shape Shape::Paired() const { return *this + Scaled(-1, 1, 1); }

Shape Shape::Around(int count) const {
  Shape all;
  for (int copy = 0; copy < count; ++copy) all += Turned(0, 360.0f * copy / count, 0);
  return all;
}

Shape Shape::Warped(const std::function<Vec3(Vec3)>& warp) const {
  return WithEachPoint(*this, [&](Vertex& point) { point.position = warp(point.position); }).Smoothed();
}

Shape Shape::Painted(Color color) const {
  return WithEachPoint(*this, [&](Vertex& point) { point.color = color; });
}

Shape Shape::Shaded(const std::function<Color(Vec3)>& colorAt) const {
  return WithEachPoint(*this, [&](Vertex& point) { point.color = colorAt(point.position); });
}

Shape Shape::Graded(Color bottom, Color top) const {
  // The minimum and maximum of an empty range are undefined.
  if (points.empty()) return *this;
  const auto [lowest, highest] =
      std::ranges::minmax(points, {}, [](const Vertex& p) { return p.position.y; });
  const float floor = lowest.position.y;
  // A flat shape would divide by 0; with this floor it takes the bottom colour throughout.
  const float height = std::max(highest.position.y - floor, kTiny);
  return Shaded([&](Vec3 position) { return Mix(bottom, top, (position.y - floor) / height); });
}

Shape Shape::Unshared() const {
  Shape result;
  for (const std::uint32_t index : indices) {
    result.indices.push_back(static_cast<std::uint32_t>(result.points.size()));
    result.points.push_back(points[index]);
  }
  return result;
}

Shape Shape::Patterned(const std::function<Rgb(Vec3)>& colorAt) const {
  Shape result;
  // Keyed by original point and colour, so triangles of one colour go on sharing a point and it is
  // copied only where colours meet.
  std::map<std::pair<std::uint32_t, Rgb>, std::uint32_t> copies;
  for (std::size_t first = 0; first < indices.size(); first += 3) {
    const std::array corners{indices[first], indices[first + 1], indices[first + 2]};
    Vec3 centre{0};
    for (const std::uint32_t corner : corners) centre += points[corner].position / 3.0f;
    const Rgb color = colorAt(centre);
    for (const std::uint32_t corner : corners) {
      const auto [copy, isNew] = copies.try_emplace({corner, color}, result.points.size());
      if (isNew) result.points.emplace_back(points[corner]).color = Color::Hex(color);
      result.indices.push_back(copy->second);
    }
  }
  return result;
}

Shape Shape::Smoothed() const {
  std::map<WeldKey, Vec3> sums;
  for (std::size_t corner = 0; corner < indices.size(); ++corner) {
    // Wraps within the triangle: for corner 5 this is 3, the next corner is 3 and the last is 4.
    const std::size_t first = corner - corner % 3;
    const Vec3 here = points[indices[corner]].position;
    const Vec3 toNext = UnitOrUp(points[indices[first + (corner + 1) % 3]].position - here);
    const Vec3 toLast = UnitOrUp(points[indices[first + (corner + 2) % 3]].position - here);
    // Weighting by the corner's angle keeps the result independent of how a quad was split.
    const float angle = std::acos(std::clamp(glm::dot(toNext, toLast), -1.0f, 1.0f));
    // Summing by position and not by index lets the repeated points along a seam end up with one
    // normal.
    sums.try_emplace(KeyOf(here), 0.0f).first->second += UnitOrUp(glm::cross(toNext, toLast)) * angle;
  }
  return WithEachPoint(*this, [&](Vertex& point) {
    if (const auto sum = sums.find(KeyOf(point.position)); sum != sums.end()) {
      point.normal = UnitOrUp(sum->second);
    }
  });
}

Shape Shape::Faceted() const {
  // A shared point can hold only one normal, so each triangle first gets three points of its own.
  Shape result = Unshared();
  for (std::size_t first = 0; first < result.points.size(); first += 3) {
    Vertex &a = result.points[first], &b = result.points[first + 1], &c = result.points[first + 2];
    a.normal = b.normal = c.normal = UnitOrUp(glm::cross(b.position - a.position, c.position - a.position));
  }
  return result;
}

Shape Shape::OnBone(int bone) const {
  return WithEachPoint(*this, [&](Vertex& point) { point.bones[0] = static_cast<std::uint8_t>(bone); });
}

Shape Shape::Glowing(float glow) const {
  return WithEachPoint(*this, [&](Vertex& point) { point.glow = glow; });
}

Shape Shape::Outlined(float share) const {
  return WithEachPoint(*this, [&](Vertex& point) { point.outline = share; });
}

MeshRef MeshOf(std::function<Shape()> model) {
  // The model runs later, when the mesh is built, so whatever it refers to must still exist then.
  return MakeMesh([model = std::move(model)] { return model().ToMeshData(); });
}

}  // namespace wyldra::art
