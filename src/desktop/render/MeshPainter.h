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

  // Adds where they show to `covered`, if that is given.
  void Draw(std::span<const MeshDraw> draws, const WorldView& view, Patches* covered = nullptr);
  void DropUnused() { meshes.DropUnused(); }

 private:
  struct Copy {
    GlVertexArray layout;
    GlBuffer vertices;
    std::vector<PosedVertex> rest;
  };

  const std::vector<PosedVertex>& BindGeometry(const MeshDraw& draw);
  void UseSurfaceShader(const MeshDraw& draw, const WorldView& view);
  void UseOutlineShader(const MeshDraw& draw, const WorldView& view, Vec3 eye);
  void DrawTriangles(const std::vector<uint32_t>& indices);

  TextureStore& textures;
  ShaderFamily shaders;
  ResourceCache<Mesh, Copy> meshes;
  GlBuffer posedBuffer;
  GlBuffer indexBuffer;
  std::vector<PosedVertex> posed;
  size_t unflushedTriangles = 0;
};

}  // namespace wyldra
