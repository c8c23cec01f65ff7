#include "desktop/render/TextureStore.h"

#include <algorithm>
#include <bit>
#include <span>

#include "desktop/render/Mipmaps.h"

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

int Levels(const Texture& texture) {
  const glm::ivec2 size(texture.Size());
  return texture.sampling.mipmaps ? std::bit_width<unsigned>(std::max(size.x, size.y)) : 1;
}

void Send(const Texture& texture, Texture::Rows rows) {
  if (rows.bottom <= rows.top) return;
  const Picture& picture = texture.Pixels();
  // Whole blocks of the smallest level, so that each smaller level's rows are made from all of theirs.
  const int block = 1 << (Levels(texture) - 1);
  rows = {rows.top / block * block, std::min(picture.height, (rows.bottom + block - 1) / block * block)};
  LevelRows sent{.width = picture.width, .top = rows.top};
  const Pixel* first = &picture.At(0, rows.top);
  sent.pixels.assign(first, first + static_cast<size_t>(rows.bottom - rows.top) * picture.width);
  // Most pixels of a picture are wholly opaque or wholly clear, and a road map's are all opaque: runs of
  // those need no sums.
  constexpr size_t kRun = 16;
  for (size_t at = 0; at < sent.pixels.size(); at += kRun) {
    const std::span run(&sent.pixels[at], std::min(kRun, sent.pixels.size() - at));
    const auto all = [&](uint8_t alpha) {
      return std::ranges::all_of(run, [&](Pixel pixel) { return pixel.a == alpha; });
    };
    if (all(0)) {
      std::ranges::fill(run, Pixel{});
    } else if (!all(UINT8_MAX)) {
      std::ranges::transform(run, run.begin(), Premultiplied);
    }
  }
  SendLevels(std::move(sent), picture.height, Levels(texture));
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
    texture->ReleasePixels();
  }
  copy->lastFrame = frame;
  copy->revision = texture->Revision();
  return true;
}

void TextureStore::StorePortrait(const TextureRef& texture, const Region& picture) {
  // The picture is drawn larger than the texture, and is shrunk here rather than by a scaling blit, for which
  // a driver without a GPU would compile a shader.
  LevelRows drawn{.width = picture.width};
  drawn.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
  glReadPixels(picture.x, picture.y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
               drawn.pixels.data());
  // The framebuffer's rows go from the bottom up.
  for (int row = 0; row < picture.height / 2; ++row) {
    const auto top = drawn.pixels.begin() + static_cast<ptrdiff_t>(row) * picture.width;
    std::swap_ranges(top, top + picture.width,
                     drawn.pixels.begin() + static_cast<ptrdiff_t>(picture.height - 1 - row) * picture.width);
  }
  const int side = static_cast<int>(texture->Size().x);
  Allocate(texture);
  SendLevels(picture.width == side ? std::move(drawn) : Shrunk(drawn, picture.width / side), side,
             Levels(*texture));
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
