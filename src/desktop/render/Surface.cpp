#include "desktop/render/Surface.h"

#include <algorithm>

namespace wyldra {
namespace {

constexpr int kWorldSamples = 4;

}  // namespace

void Region::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(x, y, width, height);
}

void Region::CopyTo(const Region& target) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
  glBlitFramebuffer(x, y, x + width, y + height, target.x, target.y, target.x + target.width,
                    target.y + target.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture Region::Read() const {
  Picture picture(width, height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  for (int row = 0; row < height / 2; ++row) {
    std::swap_ranges(&picture.At(0, row), &picture.At(0, row) + width, &picture.At(0, height - 1 - row));
  }
  for (Pixel& pixel : picture.pixels) pixel.a = UINT8_MAX;
  return picture;
}

Surface::Surface(int width, int height, Kind kind) : width(width), height(height) {
  const int samples = kind == Kind::World ? kWorldSamples : 0;
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  if (kind == Kind::World) attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

}  // namespace wyldra
