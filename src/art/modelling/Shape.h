#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/graphics/Mesh.h"
#include "platform/math/Math.h"

namespace wyldra::art {

// A colour written as 0xrrggbb.
using Rgb = std::uint32_t;

// Vertex-coloured triangles under construction. Start from Primitives.h, paint and place each piece,
// merge the pieces with +=, and finish with MeshOf. Every operation returns a changed copy.
class Shape {
 public:
  std::vector<Vertex> points;
  // Three to a triangle; cross(b - a, c - a) points outwards.
  std::vector<std::uint32_t> indices;

  Shape& operator+=(const Shape& other);
  friend Shape operator+(Shape left, const Shape& right) { return left += right; }

  [[nodiscard]] Shape At(Vec3 offset) const;
  [[nodiscard]] Shape At(float x, float y, float z) const { return At({x, y, z}); }
  // Turned about the origin by degrees: about z first, then x, then y.
  [[nodiscard]] Shape Turned(float x, float y, float z) const;
  // Turned about the origin so that what pointed up points along `direction`.
  [[nodiscard]] Shape Along(Vec3 direction) const;
  [[nodiscard]] Shape Scaled(float x, float y, float z) const;
  [[nodiscard]] Shape Scaled(float factor) const { return Scaled(factor, factor, factor); }
  // The shape together with its mirror image across x = 0.
  [[nodiscard]] Shape Paired() const;
  // `count` copies spread evenly about the y axis.
  [[nodiscard]] Shape Around(int count) const;
  // Every point moved by `warp`, then smoothed again.
  [[nodiscard]] Shape Warped(const std::function<Vec3(Vec3)>& warp) const;

  [[nodiscard]] Shape Painted(Rgb color) const { return Painted(Color::Hex(color)); }
  [[nodiscard]] Shape Painted(Color color) const;
  // Soft colouring: a colour for each point's position.
  [[nodiscard]] Shape Shaded(const std::function<Color(Vec3)>& colorAt) const;
  // A blend from the lowest point to the highest.
  [[nodiscard]] Shape Graded(Color bottom, Color top) const;
  [[nodiscard]] Shape Graded(Rgb bottom, Rgb top) const {
    return Graded(Color::Hex(bottom), Color::Hex(top));
  }
  // Crisp colouring: one colour for each triangle, chosen by its centre.
  [[nodiscard]] Shape Patterned(const std::function<Rgb(Vec3)>& colorAt) const;

  // Normals averaged over the triangles that meet at each position.
  [[nodiscard]] Shape Smoothed() const;
  // Flat triangles, for gems and rocks.
  [[nodiscard]] Shape Faceted() const;
  // Left alone by shading, in part or (at 1) wholly: lamps, flames, highlights.
  [[nodiscard]] Shape Glowing(float glow = 1) const;
  // With a share of the material's outline; 0 suits small details that lie on a surface.
  [[nodiscard]] Shape Outlined(float share) const;
  // Bound rigidly to one bone of a skeleton.
  [[nodiscard]] Shape OnBone(int bone) const;

  [[nodiscard]] MeshData ToMeshData() const { return {points, indices}; }

 private:
  [[nodiscard]] Shape Transformed(const Mat4& matrix) const;
  [[nodiscard]] Shape Unshared() const;
};

// A mesh that is modelled when it is first drawn.
MeshRef MeshOf(std::function<Shape()> model);

}  // namespace wyldra::art
