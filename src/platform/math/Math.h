#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace wyldra {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // Constructed as (w, x, y, z).
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Channels from 0 to 1, alpha not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

constexpr Color Mix(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

struct Rect {
  Vec2 min{0}, max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;  // Of length 1.
};

inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline Vec3 WithY(Vec3 point, float y) { return {point.x, y, point.z}; }

/// The zero vector stays zero.
Vec3 Normalized(Vec3 v);

/// Steps at most `maxDistance` and lands exactly on a nearer target; a negative distance moves away.
Vec3 MoveTowards(Vec3 from, Vec3 target, float maxDistance);

/// Turns about z, then x, then y. A positive y turns forward towards the right; a positive x tips it down.
Quat Euler(float x, float y, float z);
Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation that points z along `forward`; no rotation when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// By the shorter way, with `t` clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace wyldra
