#pragma once

#include "desktop/render/GlObject.h"
#include "desktop/render/Patches.h"
#include "platform/graphics/Texture.h"

namespace wyldra {

void AllocateBoundTexture(int width, int height, Sampling sampling);

// A part of a framebuffer, in its pixels from the bottom left.
struct Region {
  GLuint framebuffer = 0;
  int x = 0, y = 0, width = 0, height = 0;

  // Makes it the place to draw.
  void Bind() const;
  // Copies it to another, filtering it if their sizes differ.
  void CopyTo(const Region& target) const;
  // The same pixels, top row first. Only good as the target of a copy.
  Region Flipped() const { return {framebuffer, x, y + height, width, -height}; }
  // Its pixels, made opaque.
  Picture Read() const;
};

// A framebuffer of the renderer's own.
class Surface {
 public:
  enum class Depth { Without, With };

  Surface(int width, int height, Depth depth = Depth::Without);

  Region Whole() const { return {framebuffer, 0, 0, width, height}; }
  // Copies colour, and depth if asked, to the same places on a surface, or a region, of the same size.
  void CopyTo(const Surface& target, const Patches& patches, Depth depth) const;
  void CopyTo(const Region& target, const Patches& patches, Depth depth = Depth::Without) const;
  void BindAsTexture() const { glBindTexture(GL_TEXTURE_2D, color); }
  bool Is(int otherWidth, int otherHeight) const { return width == otherWidth && height == otherHeight; }

 private:
  int width;
  int height;
  GlFramebuffer framebuffer;
  GlTexture color;
  GlRenderbuffer depthBuffer;
};

}  // namespace wyldra
