/*
 * Paints a 64-pixel white disc, solid to 0.55 of its radius and clear at its edge, and hands every
 * caller that one texture.
 */
#include "platform/graphics/SoftDot.h"

namespace wyldra {
namespace {

constexpr int kSidePixels = 64;
constexpr float kSolidShare = 0.55f;  // Of the radius.

Color Paint(Vec2 uv) {
  return Color().WithAlpha(1 - glm::smoothstep(kSolidShare, 1.f, glm::length(uv * 2.f - 1.f)));
}

}  // namespace

const TextureRef& SoftDot() {
  static const TextureRef dot =
      Texture::FromPicture("SoftDot", Picture::Paint(kSidePixels, kSidePixels, Paint), {.mipmaps = false});
  return dot;
}

}  // namespace wyldra
