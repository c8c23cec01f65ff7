#pragma once

#include <memory>
#include <string>

#include "platform/graphics/Texture.h"

namespace wyldra {

// The edges of a nine-slice sprite that do not stretch, in texture pixels.
struct SpriteBorder {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// A named part of a texture, for the user interface.
struct Sprite {
  std::string name;
  TextureRef texture;
  Vec2 uvMin{0, 0};  // Top left.
  Vec2 uvMax{1, 1};  // Bottom right.
  SpriteBorder border{};

  // In texture pixels.
  Vec2 Size() const { return texture->Size() * (uvMax - uvMin); }
};
using SpriteRef = std::shared_ptr<const Sprite>;

// The whole texture, under the texture's name.
inline SpriteRef MakeSprite(const TextureRef& texture, SpriteBorder border = {}) {
  return std::make_shared<Sprite>(Sprite{.name = texture->name, .texture = texture, .border = border});
}

}  // namespace wyldra
