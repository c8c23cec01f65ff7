#pragma once

#include <list>

#include "desktop/render/MeshPainter.h"
#include "desktop/render/QuadPainter.h"

namespace wyldra {

// Draws what a camera sees.
class WorldPainter {
 public:
  WorldPainter(TextureStore& textures, QuadPainter& quads) : meshes(textures), quads(quads) {}

  // The picture, good until the next call.
  const Surface& Draw(const WorldView& view, int width, int height);
  void DropUnused() { meshes.DropUnused(); }

 private:
  const Surface& EaselOfSize(int width, int height);

  MeshPainter meshes;
  QuadPainter& quads;
  std::list<Surface> easels;  // Most recently used first.
};

}  // namespace wyldra
