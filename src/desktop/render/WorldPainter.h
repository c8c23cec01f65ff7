#pragma once

#include <list>

#include "desktop/render/MeshPainter.h"
#include "desktop/render/QuadPainter.h"

namespace wyldra {

// Draws what a camera sees.
class WorldPainter {
 public:
  WorldPainter(TextureStore& textures, QuadPainter& quads) : meshes(textures), quads(quads) {}

  // These draw on the bound target, which needs depth. The first clears it, and adds the sky.
  void DrawScenery(std::span<const MeshDraw> solids, const WorldView& view);
  // These solids, then the view's shadows unless `withShadows` is false, and the meshes that blend. Tells
  // where they show.
  Patches DrawActors(std::span<const MeshDraw> solids, const WorldView& view, bool withShadows = true);
  // The view's shadows alone, for a picture that has all else but what blends.
  void DrawShadows(const WorldView& view);
  // The view's particles, last of all.
  void DrawParticles(const WorldView& view);
  // A square picture of the whole view, good until the next call.
  const Surface& DrawPortrait(const WorldView& view, int side);
  void DropUnused() { meshes.DropUnused(); }

 private:
  // Blended, after the solids. Tells where they show.
  Patches DrawQuads(std::span<const Quad> some, const WorldView& view, Patches::Edges edges);
  const Surface& EaselOfSize(int side);

  MeshPainter meshes;
  QuadPainter& quads;
  std::list<Surface> easels;  // Most recently used first.
};

}  // namespace wyldra
