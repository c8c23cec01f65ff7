/*
 * Uploads a band of texture rows level by level, halving the band after each upload until the last
 * level is sent or no row of it is left. The row count is always worked out as pixels over width,
 * so the width must not be zero.
 */
#include "desktop/render/Mipmaps.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace wyldra {

LevelRows Shrunk(const LevelRows& rows, int factor) {
  const int count = static_cast<int>(rows.pixels.size()) / rows.width;
  LevelRows shrunk{.width = std::max(1, rows.width / factor), .top = rows.top / factor};
  const int shrunkCount = std::max(1, count / factor);
  shrunk.pixels.resize(static_cast<size_t>(shrunk.width) * shrunkCount);
  // A side shorter than the factor is averaged over what it has: a strip 1 wide and 8 high,
  // halved, uses blocks of 1 × 2 and stays 1 wide.
  const int blockWidth = std::min(factor, rows.width), blockHeight = std::min(factor, count);
  const unsigned area = blockWidth * blockHeight;
  for (int row = 0; row < shrunkCount; ++row) {
    for (int column = 0; column < shrunk.width; ++column) {
      // Starting from half the area rounds to nearest: for four pixels that sum to 7, (2 + 7) / 4
      // gives 2, not 1.
      unsigned r = area / 2, g = area / 2, b = area / 2, a = area / 2;
      for (int y = 0; y < blockHeight; ++y) {
        const Pixel* source = &rows.pixels[static_cast<size_t>(row * factor + y) * rows.width + column * factor];
        for (int x = 0; x < blockWidth; ++x) {
          r += source[x].r;
          g += source[x].g;
          b += source[x].b;
          a += source[x].a;
        }
      }
      shrunk.pixels[static_cast<size_t>(row) * shrunk.width + column] = {
          static_cast<uint8_t>(r / area), static_cast<uint8_t>(g / area), static_cast<uint8_t>(b / area),
          static_cast<uint8_t>(a / area)};
    }
  }
  return shrunk;
}

void SendLevels(LevelRows rows, int height, int levels) {
  for (int level = 0;; ++level) {
    const int count = static_cast<int>(rows.pixels.size()) / rows.width;
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, rows.top, rows.width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.pixels.data());
    if (level + 1 == levels) return;
    // A level of odd height leaves out its last row; so must its rows.
    height = std::max(1, height / 2);
    rows = Shrunk(rows, 2);
    // In a texture 5 rows high, row 4 alone shrinks to row 2 of a level that has only rows 0 and
    // 1, so nothing is kept.
    const int kept = std::min<int>(rows.pixels.size() / rows.width, height - rows.top);
    if (kept <= 0) return;
    rows.pixels.resize(static_cast<size_t>(kept) * rows.width);
  }
}

}  // namespace wyldra
