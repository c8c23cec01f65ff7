/*
 * Paints the kit's button, card, pill and sunburst pictures from formulas. Apart from the rays,
 * each is a stack of rounded boxes that goes through Paint, which asks Coverage how much of a
 * pixel each box takes. Every sprite is made on first use and kept in a static, so later calls
 * share it.
 */
#include "scenes/kit/Skin.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/graphics/Picture.h"
#include "platform/graphics/Texture.h"

namespace wyldra::kit::skin {

namespace {

/// In pixels from the picture's top left corner.
struct Shape {
  Rect box;
  float radius;
  Color color;
};

// The edge is soft over two pixels, because the window usually shows the canvas at half size.
float Coverage(const Shape& shape, Vec2 point) {
  // Signed distance to a rounded box. `beyond` measures from the inner box that the corner circles
  // are centred on, so `distance` equals the radius on the outline and is smaller inside.
  const Vec2 beyond = glm::abs(point - shape.box.Center()) - shape.box.Size() * 0.5f + shape.radius;
  const float distance = glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
  // The softness lies wholly inside the outline: 0 on it, 0.5 one pixel in, and 1 from two pixels
  // in.
  return std::clamp((shape.radius - distance) / 2, 0.f, 1.f);
}

/// The first shape gives the outline; the others are painted inside it.
SpriteRef Paint(std::string name, SpriteBorder border, std::vector<Shape> shapes) {
  const auto make = [shapes = std::move(shapes)] {
    // The first box sets the picture's size as well, so it must start at {0, 0}. The lambda owns
    // the shapes and does not depend on this call's arguments.
    const Vec2 size = shapes.front().box.Size();
    return Picture::Paint(static_cast<int>(size.x), static_cast<int>(size.y), [&](Vec2 uv) {
      Color color = shapes.front().color;
      for (const Shape& shape : shapes)
        color = Mix(color, shape.color, Coverage(shape, uv * size) * shape.color.a);
      // Alpha comes from the first shape alone, so a later shape that reaches past it shows
      // nothing there.
      return color.WithAlpha(Coverage(shapes.front(), uv * size));
    });
  };
  return MakeSprite(Texture::FromFunction(std::move(name), make, {.mipmaps = false}), border);
}

}  // namespace

SpriteRef ButtonFace(Tone tone) {
  // One sprite for each tone; a tone's empty entry is filled the first time it is asked for.
  static std::map<Tone, SpriteRef> faces;
  SpriteRef& face = faces[tone];
  if (!face) {
    // The borders leave a middle of 8 by 6 px to stretch. The second shape is an edge 4 px wide
    // that shows only on cream, since in the other tones it has the face's own colour.
    face = Paint("Button", {44, 60, 44, 54},
                 {{{{0, 0}, {96, 120}}, 40, LipOf(tone)},
                  {{{0, 0}, {96, 108}}, 40, tone == Tone::Cream ? kTan : FaceOf(tone)},
                  {{{4, 4}, {92, 106}}, 36, FaceOf(tone)},
                  {{{11, 9}, {85, 56}}, 23, kWhite.WithAlpha(0.26f)}});
  }
  return face;
}

SpriteRef Card() {
  static const SpriteRef card = Paint("Card", {52, 52, 52, 60},
                                      {{{{0, 0}, {112, 120}}, 48, LipOf(Tone::Cream)},
                                       {{{0, 0}, {112, 112}}, 48, kTan},
                                       {{{6, 6}, {106, 106}}, 42, kCream}});
  return card;
}

const std::vector<SpriteRef>& RarityCards() {
  const auto card = [](const char* rarity, Color color) {
    return Paint(rarity, {40, 40, 40, 48},
                 {{{{0, 0}, {88, 96}}, 36, Mix(color, kInk, 0.25f)},
                  {{{0, 0}, {88, 88}}, 36, color},
                  {{{7, 7}, {81, 81}}, 29, Mix(kCream, color, 0.2f)}});
  };
  static const std::vector<SpriteRef> cards = {
      card("Common", kTan), card("Uncommon", Color::Hex(0x58c8f5)), card("Rare", Color::Hex(0xff9440)),
      card("Epic", Color::Hex(0xd866f0)), card("Legendary", Color::Hex(0xffcc14))};
  return cards;
}

SpriteRef Rounded() {
  static const SpriteRef rounded = Paint("Rounded", {30, 30, 30, 30}, {{{{0, 0}, {64, 64}}, 28, kWhite}});
  return rounded;
}

SpriteRef Pill() {
  // A radius of half the side makes a disc, and borders of 79 leave just 2 px of 160 to stretch,
  // so the ends stay round.
  static const SpriteRef pill = Paint("Pill", {79, 79, 79, 79}, {{{{0, 0}, {160, 160}}, 80, kWhite}});
  return pill;
}

SpriteRef Rays() {
  constexpr int kSide = 320;
  constexpr float kRayCount = 12;
  static const SpriteRef rays = MakeSprite(Texture::FromFunction(
      "Rays",
      [] {
        return Picture::Paint(kSide, kSide, [](Vec2 uv) {
          const Vec2 point = uv * 2.f - 1.f;
          const float reach = glm::length(point);
          // The cosine gives twelve rays with gaps as wide as they are. The factor, the distance
          // from the centre in pixels over the ray count, makes each ray's edge about one pixel
          // soft at any distance.
          const float ray =
              std::cos(std::atan2(point.y, point.x) * kRayCount) * reach * kSide / (2 * kRayCount);
          // Full strength up to two thirds of the way out, then fading to nothing at the rim,
          // which leaves the corners empty.
          return kWhite.WithAlpha(std::clamp(0.5f + ray, 0.f, 1.f) * std::clamp((1 - reach) * 3, 0.f, 1.f));
        });
      },
      {.mipmaps = false}));
  return rays;
}

}  // namespace wyldra::kit::skin
