#pragma once

#include <span>

#include "desktop/render/Shader.h"
#include "desktop/render/TextureStore.h"
#include "platform/graphics/DrawList.h"

namespace wyldra {

// Draws meshes with their outlines. The caller binds the target and turns the depth test on.
class MeshPainter {
 public:
  explicit MeshPainter(TextureStore& textures);

  void Draw(std::span<const MeshDraw> draws, const WorldView& view);
  void DropUnused() { meshes.DropUnused(); }

 private:
  struct Copy {
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
  };

  void BindGeometry(const MeshDraw& draw);
  void DrawSurface(const MeshDraw& draw, const WorldView& view);
  void DrawOutline(const MeshDraw& draw, const WorldView& view);

  TextureStore& textures;
  ShaderFamily shaders;
  ResourceCache<Mesh, Copy> meshes;
  GlBuffer posedBuffer;
};

}  // namespace wyldra
