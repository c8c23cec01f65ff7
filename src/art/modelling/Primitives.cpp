/*
 * Builds solids by sampling a position function over a grid and joining neighbouring samples into
 * triangles. `Lathe`, `Lofted`, `Tube` and `RoundedBox` turn their lists of points, hoops or
 * angles into such a function through `Pick`, with one grid line for each entry. Flat faces of any
 * outline come from ear clipping instead. Closed shapes repeat their first column at the seam, and
 * `Smoothed` then welds the normals there by position.
 */
#include "art/modelling/Primitives.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace wyldra::art {
namespace {

constexpr float kFullTurn = 2 * kPi;
constexpr float kLeastEdge = 1e-5f;
constexpr float kBevelShare = 0.2f;

Vec2 OnCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }

// The entry that a grid coordinate from 0 to 1 stands for.
template <typename List>
const auto& Pick(const List& list, float share) {
  // Rounding matters because the share comes from a float division and may land just below the
  // entry meant. With 5 entries, 0.25 picks entry 1.
  return list[std::lround(share * static_cast<float>(list.size() - 1))];
}

int Spans(const auto& list) { return static_cast<int>(list.size()) - 1; }

// Leaves out triangles that have collapsed, as where a whole grid row meets at a sphere's pole.
// Their points stay in the shape unused.
void AddTriangle(Shape& shape, std::array<std::uint32_t, 3> corners) {
  for (int i = 0; i < 3; ++i) {
    const Vec3 edge = shape.points[corners[i]].position - shape.points[corners[(i + 1) % 3]].position;
    if (glm::length(edge) < kLeastEdge) return;
  }
  shape.indices.insert(shape.indices.end(), corners.begin(), corners.end());
}

Vec4 CatmullRom(Vec4 before, Vec4 from, Vec4 to, Vec4 after, float t) {
  const Vec4 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
  const Vec4 cube = 3.0f * (from - to) + after - before;
  return from + 0.5f * t * (to - before + t * (square + t * cube));
}

std::vector<TubeKnot> Curved(const std::vector<TubeKnot>& knots, int steps) {
  const auto knot = [&](int index) {
    // Beyond either end the end knot is repeated, so that the first and last spans have the
    // neighbours the spline needs.
    const TubeKnot& found = knots[std::clamp(index, 0, Spans(knots))];
    return Vec4(found.position, found.radius);
  };
  std::vector<TubeKnot> curve;
  for (int step = 0; step <= Spans(knots) * steps; ++step) {
    // With 3 knots and 3 steps, step 4 is a third of the way along span 1. The final step, 6,
    // gives t = 0 at the last knot and so hits it exactly.
    const int i = step / steps;
    const Vec4 point =
        CatmullRom(knot(i - 1), knot(i), knot(i + 1), knot(i + 2), 1.0f * (step % steps) / steps);
    curve.push_back({Vec3(point), point.w});
  }
  return curve;
}

// Twice the signed area of the triangle: positive when a, b, c run anticlockwise, 0 when they lie
// in a line.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The outline filled by ear clipping, facing +z.
Shape Filled(const std::vector<Vec2>& outline) {
  Shape face;
  for (const Vec2 point : outline) face.points.push_back({.position = Vec3(point, 0), .normal = {0, 0, 1}});
  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  for (std::size_t i = 0; left.size() > 2 && i < left.size();) {
    const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    const auto inside = [&](std::uint32_t other) {
      const Vec2 p = outline[other];
      return std::ranges::count(ear, other) == 0 && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
             Turn(c, a, p) >= 0;
    };
    // A hollow or straight corner is no ear, nor is one whose triangle holds another remaining
    // corner. The sign test is why the outline must run anticlockwise.
    if (Turn(a, b, c) <= 0 || std::ranges::any_of(left, inside)) {
      ++i;
      continue;
    }
    AddTriangle(face, ear);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    // Cutting an ear changes its neighbours, so corners rejected earlier may qualify now. If a
    // full pass finds no ear, `i` runs off the end and the loop stops with what has been filled.
    i = 0;
  }
  return face;
}

// Copies of the outline, each at a (scale, z) of `layers` from front to back, joined up.
Shape Lofted(std::vector<Vec2> outline, const std::vector<Vec2>& layers) {
  outline.push_back(outline.front());
  return Surface(Spans(outline), Spans(layers), [&](float u, float v) {
    const Vec2 layer = Pick(layers, v);
    return Vec3(Pick(outline, u) * layer.x, layer.y);
  });
}

}  // namespace

Shape Surface(int columns, int rows, const std::function<Vec3(float, float)>& pointAt) {
  Shape shape;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      shape.points.push_back({.position = pointAt(1.0f * column / columns, 1.0f * row / rows)});
    }
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::uint32_t here = row * (columns + 1) + column;
      const std::uint32_t above = here + columns + 1;
      AddTriangle(shape, {here, above, here + 1});
      AddTriangle(shape, {here + 1, above, above + 1});
    }
  }
  return shape.Smoothed();
}

Shape Lathe(const std::vector<Vec2>& profile, int sides) {
  return Surface(sides, Spans(profile), [&](float u, float v) {
    const Vec2 point = Pick(profile, v);
    // The last column repeats the first exactly, so that the seam welds.
    const Vec2 around = OnCircle(u < 1 ? u * kFullTurn : 0) * point.x;
    return Vec3{around.x, point.y, around.y};
  });
}

Shape Sphere(float radius, int sides) {
  const int rows = std::max(3, sides * 2 / 3);
  std::vector<Vec2> profile;
  for (int row = 0; row <= rows; ++row)
    profile.push_back(OnCircle(kPi * (1.0f * row / rows - 0.5f)) * radius);
  // The computed cosine at the poles is not exactly 0. Forcing it makes all columns meet in one
  // position.
  profile.front().x = profile.back().x = 0;
  return Lathe(profile, sides);
}

Shape Ellipsoid(float x, float y, float z, int sides) { return Sphere(1, sides).Scaled(x, y, z); }

Shape RoundedBox(Vec3 size, float cornerRadius) {
  // A ball cut into eighths that are pulled apart: the repeated angles stretch into the flat faces.
  static constexpr std::array<float, 13> kAround{0,   45,     89.9f,  90.1f, 135,    179.9f, 180.1f,
                                                 225, 269.9f, 270.1f, 315,   359.9f, 0};
  static constexpr std::array<float, 8> kUp{-90, -89.9f, -45, -0.1f, 0.1f, 45, 89.9f, 90};
  // The box that remains once the rounding is taken off: a size of 1 with a corner radius of 0.1
  // leaves 0.4 each way. The clamp stops it from turning inside out when the radius exceeds half
  // the size.
  const Vec3 core = glm::max(size / 2.0f - cornerRadius, 0.0f);
  const auto direction = [](float u, float v) {
    const Vec2 around = OnCircle(glm::radians(Pick(kAround, u)));
    const Vec2 up = OnCircle(glm::radians(Pick(kUp, v)));
    return Vec3{around.x * up.x, up.y, around.y * up.x};
  };
  Shape box = Surface(Spans(kAround), Spans(kUp), [&](float u, float v) {
    const Vec3 out = direction(u, v);
    if (v == 0 || v == 1) return Vec3{0, out.y * (core.y + cornerRadius), 0};
    // Each sign of `out` picks a corner of the core. Between 89.9 and 90.1 degrees x changes sign,
    // so those two columns land on opposite corners and span a flat face.
    return out * cornerRadius + glm::mix(core, -core, glm::lessThan(out, Vec3(0)));
  });
  for (Vertex& point : box.points) {
    // Replaces the averaged normals with the direction from the nearest point of the core, which
    // is constant across a flat face and turns only over the rounding. It needs a corner radius
    // above 0.
    point.normal = glm::normalize(point.position - glm::clamp(point.position, -core, core));
  }
  return box;
}

Shape Cylinder(float radius, float height, int sides) {
  const float bevel = kBevelShare * std::min(radius, height);
  return Lathe({{0, 0},
                {radius - bevel, 0},
                {radius, bevel},
                {radius, height - bevel},
                {radius - bevel, height},
                {0, height}},
               sides);
}

Shape Cone(float radius, float height, int sides) {
  return Lathe(
      {{0, 0}, {radius * 0.9f, 0}, {radius, height * 0.07f}, {radius * 0.14f, height * 0.94f}, {0, height}},
      sides);
}

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= tubeSides; ++i) {
    // The remainder makes the last point repeat the first exactly, so that the tube's own seam
    // welds.
    profile.push_back(Vec2{radius, 0} + OnCircle(kFullTurn * (i % tubeSides) / tubeSides) * thickness);
  }
  return Lathe(profile, sides);
}

// Running from the rim to the centre is what makes the face look up.
Shape Disc(float radius, int sides) { return Lathe({{radius, 0}, {0, 0}}, sides); }

Shape Tube(const std::vector<TubeKnot>& knots, int sides, int steps) {
  struct Hoop {
    Vec3 centre, across, over;
  };
  const std::vector<TubeKnot> curve = Curved(knots, steps);
  std::vector<Hoop> hoops;
  Vec3 across{0.9f, 0.01f, 0.4f};  // Any direction that no tube starts out in.
  for (int i = 0; i <= Spans(curve); ++i) {
    const Vec3 ahead =
        glm::normalize(curve[std::min(i + 1, Spans(curve))].position - curve[std::max(i - 1, 0)].position);
    // Carrying the last hoop's direction along, less its part along the tube, keeps the hoops from
    // twisting against each other. Neighbouring curve points must differ for `ahead` to exist.
    across = glm::normalize(across - ahead * glm::dot(across, ahead));
    const auto addHoop = [&](float capDegrees) {
      const Vec2 cap = OnCircle(glm::radians(capDegrees)) * curve[i].radius;
      // The cosine shrinks the hoop while the sine shifts it along the tube: at 45 degrees both
      // are 0.71 of the radius, and at 90 the hoop closes to the tip of a round end.
      hoops.push_back({curve[i].position + ahead * cap.y, across * cap.x, glm::cross(across, ahead) * cap.x});
    };
    if (i == 0) addHoop(-90), addHoop(-45);
    addHoop(0);
    if (i == Spans(curve)) addHoop(45), addHoop(90);
  }
  return Surface(sides, Spans(hoops), [&](float u, float v) {
    const Hoop& hoop = Pick(hoops, v);
    const Vec2 around = OnCircle(u < 1 ? u * kFullTurn : 0);
    return hoop.centre + hoop.across * around.x + hoop.over * around.y;
  });
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) {
  return Tube({{from, radius}, {to, radius}}, sides, 1);
}

Shape Extruded(const std::vector<Vec2>& outline, float depth) {
  const Shape front = Filled(outline).At(0, 0, depth / 2);
  // The negative scale also reverses the winding, so the copy faces backwards.
  return (front + front.Scaled(1, 1, -1) + Lofted(outline, {{1, depth / 2}, {1, -depth / 2}})).Smoothed();
}

Shape Puffed(const std::vector<Vec2>& outline, float depth, float edge) {
  // A depth of 1 and an edge of 0.3 give the front layers (0, 0.5), (0.7, 0.36) and (1, 0), with
  // the back mirroring them.
  const float crown = depth / 2, shoulder = depth * 0.36f;
  return Lofted(outline, {{0, crown}, {1 - edge, shoulder}, {1, 0}, {1 - edge, -shoulder}, {0, -crown}});
}

}  // namespace wyldra::art
