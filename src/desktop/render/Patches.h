#pragma once

#include <bitset>
#include <span>
#include <vector>

#include "platform/graphics/DrawList.h"

namespace wyldra {

// The parts of a picture that something was drawn on, to the nearest cell of a coarse grid.
class Patches {
 public:
  // In pixels from the bottom left.
  struct Box {
    int x, y, width, height;
  };

  // Smoothing an edge also changes the pixels next to it; what is not smoothed needs no margin.
  enum class Edges { Smoothed, Plain };

  static Patches Everywhere();

  // Adds the box around these points, each swollen by `swell` before it is projected.
  void Cover(std::span<const PosedVertex> vertices, const Mat4& toClip, float swell);
  void Cover(std::span<const Quad> quads, const Mat4& toClip, Edges edges = Edges::Smoothed);
  Patches operator|(const Patches& other) const;

  // None overlaps another.
  std::vector<Box> Boxes(int width, int height) const;

 private:
  static constexpr int kColumns = 18;
  static constexpr int kRows = 32;

  void Cover(Vec2 low, Vec2 high, Edges edges = Edges::Smoothed);

  std::array<std::bitset<kColumns>, kRows> rows{};
};

}  // namespace wyldra
