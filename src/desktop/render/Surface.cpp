/*
 * Wraps OpenGL framebuffers for drawing, copying and reading back. A Surface owns a colour texture
 * and, if asked, depth storage, while a Region only names a rectangle of some framebuffer and must
 * not be used after that is gone. Binding and copying change the global framebuffer bindings and
 * do not restore them, so bind the target again before drawing.
 */
#include "desktop/render/Surface.h"

#include <algorithm>
#include <bit>

namespace wyldra {

void AllocateBoundTexture(int width, int height, Sampling sampling) {
  // The bit width of the longer side counts the levels down to a single pixel: 300 by 200 gives 9,
  // with widths of 300, 150, 75, 37, 18, 9, 4, 2 and 1.
  const int levels = sampling.mipmaps ? std::bit_width<unsigned>(std::max(width, height)) : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
  // Blending two levels would double the cost of every pixel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void Region::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(x, y, width, height);
}

void Region::CopyTo(const Region& target) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
  // A flipped target has a negative height, so its corners run from top to bottom and the blit
  // turns the picture over.
  glBlitFramebuffer(x, y, x + width, y + height, target.x, target.y, target.x + target.width,
                    target.y + target.height, GL_COLOR_BUFFER_BIT,
                    width == target.width ? GL_NEAREST : GL_LINEAR);
}

Picture Region::Read() const {
  Picture picture(width, height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // OpenGL gives the bottom row first, so rows are swapped in pairs; of five, the middle one stays
  // put.
  for (int row = 0; row < height / 2; ++row) {
    std::swap_ranges(&picture.At(0, row), &picture.At(0, row) + width, &picture.At(0, height - 1 - row));
  }
  for (Pixel& pixel : picture.pixels) pixel.a = UINT8_MAX;
  return picture;
}

Surface::Surface(int width, int height, Depth depth) : width(width), height(height) {
  BindAsTexture();
  AllocateBoundTexture(width, height, {.mipmaps = false});
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  if (depth == Depth::Without) return;
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
}

void Surface::CopyTo(const Surface& target, const Patches& patches, Depth depth) const {
  CopyTo(target.Whole(), patches, depth);
}

void Surface::CopyTo(const Region& target, const Patches& patches, Depth depth) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
  const GLbitfield buffers = GL_COLOR_BUFFER_BIT | (depth == Depth::With ? GL_DEPTH_BUFFER_BIT : 0);
  for (const Patches::Box& box : patches.Boxes(width, height)) {
    const int right = box.x + box.width;
    const int top = box.y + box.height;
    // OpenGL refuses to blit depth with any filter but GL_NEAREST. A box 20 wide at x 10 lands at
    // 110 to 130 in a region whose x is 100.
    glBlitFramebuffer(box.x, box.y, right, top, target.x + box.x, target.y + box.y, target.x + right,
                      target.y + top, buffers, GL_NEAREST);
  }
}

}  // namespace wyldra
