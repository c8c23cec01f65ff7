#pragma once

#include <optional>
#include <span>
#include <vector>

#include "desktop/render/Shader.h"
#include "desktop/render/TextureStore.h"
#include "platform/graphics/DrawList.h"

namespace wyldra {

// Draws quads in few calls. The caller binds the target and sets the depth test.
class QuadPainter {
 public:
  explicit QuadPainter(TextureStore& textures);

  void DrawInWorld(std::span<const Quad> quads, const Viewpoint& viewpoint);
  void DrawOnScreen(std::span<const Quad> quads, const Region& screen);

 private:
  struct Corner {
    Vec3 position;
    Vec3 uvAndSaturation;
    Vec4 color;
  };
  // What quads must share to be drawn in one call.
  struct Style {
    TextureRef texture;
    bool blends;
    bool fadesToGrey;
    std::optional<Rect> clip;

    static Style Of(const Quad& quad, std::optional<Rect> clip);
    bool operator==(const Style&) const = default;
  };
  struct Batch {
    Style style;
    Rect bounds;
    std::vector<const Quad*> quads{};
  };

  static std::vector<Batch> BatchOnScreen(std::span<const Quad> quads);
  void Send(const std::vector<Batch>& batches);
  void Draw(const std::vector<Batch>& batches, const Mat4& toClip, const Region& screen = {});

  TextureStore& textures;
  ShaderFamily shaders;
  GlVertexArray layout;
  GlBuffer cornerBuffer;
  std::vector<Corner> corners;
};

}  // namespace wyldra
