#include "desktop/render/TextureStore.h"

#include <algorithm>

namespace wyldra {
namespace {

// All three hundred pets' portraits together would take more memory than the rest of the game.
constexpr size_t kHiddenPortraitsKept = 24;

Pixel Premultiplied(Pixel pixel) {
  const auto scale = [&](uint8_t channel) -> uint8_t {
    return (channel * pixel.a + UINT8_MAX / 2) / UINT8_MAX;
  };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

void UpdateMipmaps(const Texture& texture) {
  if (texture.sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Send(const Texture& texture, Texture::Rows rows) {
  if (rows.bottom <= rows.top) return;
  const Picture& picture = texture.Pixels();
  std::vector<Pixel> pixels(static_cast<size_t>(rows.bottom - rows.top) * picture.width);
  const Pixel* first = &picture.At(0, rows.top);
  std::transform(first, first + pixels.size(), pixels.begin(), Premultiplied);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.top, picture.width, rows.bottom - rows.top, GL_RGBA,
                  GL_UNSIGNED_BYTE, pixels.data());
  UpdateMipmaps(texture);
}

}  // namespace

bool TextureStore::Bind(const TextureRef& texture) {
  Copy* copy = copies.Find(texture);
  if (copy) {
    glBindTexture(GL_TEXTURE_2D, copy->name);
    if (copy->revision != texture->Revision()) Send(*texture, texture->TakeEditedRows(copy->revision));
  } else {
    if (texture->IsPortrait() || texture->Pixels().pixels.empty()) return false;
    copy = &Allocate(texture);
    Send(*texture, {0, texture->Pixels().height});
  }
  copy->lastFrame = frame;
  copy->revision = texture->Revision();
  return true;
}

void TextureStore::StorePortrait(const TextureRef& texture, const Region& picture) {
  const GlFramebuffer framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Allocate(texture).name, 0);
  const glm::ivec2 size(texture->Size());
  picture.CopyTo(Region{framebuffer, 0, 0, size.x, size.y}.Flipped());
  UpdateMipmaps(*texture);
}

void TextureStore::DropUnused() {
  copies.DropUnused();
  std::vector<uint64_t> shown;
  for (const Copy& copy : copies.All()) {
    if (copy.isPortrait && copy.lastFrame != frame) shown.push_back(copy.lastFrame);
  }
  ++frame;
  if (shown.size() <= kHiddenPortraitsKept) return;
  std::ranges::nth_element(shown, shown.begin() + kHiddenPortraitsKept, std::greater());
  copies.DropIf(
      [&](const Copy& copy) { return copy.isPortrait && copy.lastFrame <= shown[kHiddenPortraitsKept]; });
}

TextureStore::Copy& TextureStore::Allocate(const TextureRef& texture) {
  const glm::ivec2 size(texture->Size());
  Copy& copy = copies.Add(texture);
  glBindTexture(GL_TEXTURE_2D, copy.name);
  AllocateBoundTexture(size.x, size.y, texture->sampling);
  copy.isPortrait = texture->IsPortrait();
  copy.lastFrame = frame;
  return copy;
}

}  // namespace wyldra
