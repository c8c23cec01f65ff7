/*
 * Stores markings as two signed distances and leaves the colours to the texture. ToneMix scales
 * the pair into a uv, and PaletteColour, which paints the texture that MakeCoat asks for, reads
 * the same layout back. Both must agree on kMargin and on the edge at 0.5, or tones land on the
 * wrong colours. Paint takes the same route for one flat tone, except that white sits in the
 * margin.
 */
#include "art/pets/Palette.h"

#include <algorithm>
#include <map>

namespace wyldra::art {
namespace {

struct Colours {
  uint32_t coat, light, dark;
};
const std::map<std::string_view, Colours> kElementColours{
    {"Fire", {0xff7a3d, 0xfff1dc, 0x8a2f28}},  {"Water", {0x4aa8f0, 0xf2fbff, 0x27508f}},
    {"Wood", {0x74cc58, 0xf7f7cf, 0x2f7a4a}},  {"Metal", {0xb4bfd0, 0xfbfcff, 0x555d78}},
    {"Earth", {0xd9a05b, 0xfff0d0, 0x70452c}},
};
constexpr uint32_t kPink = 0xffadb5;

constexpr int kPaletteSide = 64;
constexpr float kFarthest = 0.1f;  // Distances are clamped to this, which must exceed a triangle's side.
constexpr float kMargin = 0.1f;    // No distance maps into the palette's margin, so it can hold pure white.
// In uv units: about one texel of the 64 (1/64 = 0.0156) on either side of an edge.
constexpr float kEdgeSoftness = 0.016f;
constexpr float kOutlineWidth = 0.018f;
constexpr Color kOutlineShade = Color::Hex(0x523a58);

// Negative where the tone lies inside the light (x) and the dark (y) markings.
Vec2 Sides(Tone tone) {
  return {tone == Tone::Light || tone == Tone::Pink ? -1 : 1,
          tone == Tone::Dark || tone == Tone::Pink ? -1 : 1};
}

Vec3 Rgb(uint32_t hex) {
  const Color color = Color::Hex(hex);
  return {color.r, color.g, color.b};
}

Color PaletteColour(const Colours& colours, Vec2 uv) {
  if (uv.x < kMargin / 2) return {1, 1, 1, 1};
  const Vec2 outside = glm::smoothstep(0.5f - kEdgeSoftness, 0.5f + kEdgeSoftness, uv);
  const Vec3 rgb = glm::mix(glm::mix(Rgb(kPink), Rgb(colours.dark), outside.x),
                            glm::mix(Rgb(colours.light), Rgb(colours.coat), outside.x), outside.y);
  return {rgb.r, rgb.g, rgb.b, 1};
}

}  // namespace

ToneMix::ToneMix(Tone ground) : distances_(Sides(ground) * kFarthest) {}

// Joins the area to the markings that the tone lies in, by minimum, and cuts it out of the others,
// by maximum, so later calls win. Light at -0.05 over coat (0.1, 0.1) gives (-0.05, 0.1); Uv makes
// that (0.3, 0.9), which PaletteColour reads as light.
void ToneMix::Cover(Tone tone, float distance) {
  const Vec2 sides = Sides(tone);
  for (int axis = 0; axis < 2; ++axis) {
    float& own = distances_[axis];
    own = sides[axis] < 0 ? std::min(own, distance) : std::max(own, -distance);
  }
}

Vec2 ToneMix::Uv() const { return 0.5f + glm::clamp(distances_ / kFarthest, -1.0f, 1.0f) * (0.5f - kMargin); }

Paint Paint::Glowing() const {
  Paint paint = WithOutline(0);
  paint.glow = 1;
  return paint;
}

Paint Paint::WithOutline(float share) const {
  Paint paint = *this;
  paint.outline = share;
  return paint;
}

void Paint::Apply(Vertex& vertex) const {
  vertex.uv = tone == Tone::White ? Vec2(kMargin / 8, 0.5f) : ToneMix(tone).Uv();
  vertex.color = tint;
  vertex.glow = glow;
  vertex.outline = outline;
}

MaterialRef MakeCoat(std::string_view element) {
  // The lookup runs here, so an unknown element throws std::out_of_range at once. The colours are
  // copied, so the painter does not depend on the caller's string.
  const auto paint = [colours = kElementColours.at(element)] {
    return Picture::Paint(kPaletteSide, kPaletteSide, [&](Vec2 uv) { return PaletteColour(colours, uv); });
  };
  return MakeMaterial({.name = std::string(element),
                       .mainTexture = Texture::FromFunction(std::string(element), paint, {.mipmaps = false}),
                       .hazy = false,
                       .outlineWidth = kOutlineWidth,
                       .outlineColor = kOutlineShade,
                       .outlineTinted = true});
}

}  // namespace wyldra::art
