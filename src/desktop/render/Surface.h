#pragma once

#include "desktop/render/GlObject.h"
#include "platform/graphics/Picture.h"

namespace wyldra {

// A part of a framebuffer, in its pixels from the bottom left.
struct Region {
  GLuint framebuffer = 0;
  int x = 0, y = 0, width = 0, height = 0;

  // Makes it the place to draw.
  void Bind() const;
  // Copies it to a region of the same size, resolving its samples if it has several.
  void CopyTo(const Region& target) const;
  // The same pixels, top row first. Only good as the target of a copy.
  Region Flipped() const { return {framebuffer, x, y + height, width, -height}; }
  // Its pixels, made opaque.
  Picture Read() const;
};

// A framebuffer of the renderer's own.
class Surface {
 public:
  enum class Kind {
    Flat,
    World,  // Multisampled, with depth.
  };

  Surface(int width, int height, Kind kind = Kind::Flat);

  Region Whole() const { return {framebuffer, 0, 0, width, height}; }
  bool Is(int otherWidth, int otherHeight) const { return width == otherWidth && height == otherHeight; }

 private:
  int width;
  int height;
  GlFramebuffer framebuffer;
  GlRenderbuffer color;
  GlRenderbuffer depth;
};

}  // namespace wyldra
