#pragma once

#include <vector>

#include "platform/graphics/Picture.h"

namespace wyldra {

// Rows of a texture's level, with premultiplied alpha, first row first.
struct LevelRows {
  std::vector<Pixel> pixels;
  int width = 0;
  int top = 0;
};

// Each block of factor × factor pixels averaged into one; a last part block is left out.
LevelRows Shrunk(const LevelRows& rows, int factor);

// Sends to the bound texture the rows of its first level, and those of its smaller levels that they cover.
// The levels are made on the processor: without a GPU the driver would compile shaders of its own for them.
// The rows must start at a multiple of two to the power of (levels - 1); the texture is `height` rows high.
void SendLevels(LevelRows rows, int height, int levels);

}  // namespace wyldra
