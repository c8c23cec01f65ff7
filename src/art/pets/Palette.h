#pragma once

#include <string_view>

#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

// A pet's texture is a palette, not a picture. A vertex stores how far it is from the light markings as u and
// from the dark ones as v, so markings keep crisp edges on a coarse mesh, and one tiny texture recolours any
// pet.
namespace wyldra::art {

enum class Tone {
  Coat,
  Light,
  Dark,
  Pink,   // Where light and dark overlap.
  White,  // The same in every element: tint it for a fixed colour.
};

// Signed distances to the markings, built up by painting one over another.
class ToneMix {
 public:
  explicit ToneMix(Tone ground = Tone::Coat);
  // Lays on a marking whose edge is that far away (negative inside it).
  void Cover(Tone tone, float distance);
  Vec2 Uv() const;

 private:
  Vec2 distances_;
};

// One flat colour for a whole piece.
struct Paint {
  Paint(Tone tone = Tone::Coat, Color tint = {1, 1, 1, 1}) : tone(tone), tint(tint) {}
  Paint(uint32_t rgb) : Paint(Tone::White, Color::Hex(rgb)) {}

  // Unshaded and without an outline.
  Paint Glowing() const;
  Paint WithOutline(float share) const;
  void Apply(Vertex& vertex) const;

  Tone tone;
  Color tint;
  float glow = 0;
  float outline = 1;
};

inline constexpr uint32_t kInk = 0x2b1b38;

// The body material of the element, with its palette as the main texture.
MaterialRef MakeCoat(std::string_view element);

}  // namespace wyldra::art
