#pragma once

#include <functional>

#include "desktop/render/ResourceCache.h"
#include "desktop/render/Surface.h"
#include "platform/graphics/Texture.h"

namespace wyldra {

// The GL copies of textures, with premultiplied alpha so that filtering leaves no dark fringes.
class TextureStore {
 public:
  // Binds the texture, sending whatever pixels are new. False if there is nothing to draw: its picture is
  // empty, or it is a portrait that has not been taken yet.
  bool Bind(const TextureRef& texture);

  bool AwaitsPortrait(const TextureRef& texture) {
    return texture && texture->IsPortrait() && !copies.Find(texture);
  }
  void StorePortrait(const TextureRef& texture, const Region& picture);

  // Before each frame. Also drops the portraits that have been out of sight for longest.
  void DropUnused();

 private:
  struct Copy {
    GlTexture name;
    int revision = 0;
    bool isPortrait = false;
    uint64_t lastFrame = 0;
  };

  Copy& Allocate(const TextureRef& texture);

  ResourceCache<Texture, Copy> copies;
  uint64_t frame = 0;
};

}  // namespace wyldra
