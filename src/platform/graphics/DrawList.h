#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Sky.h"
#include "platform/graphics/Viewpoint.h"

namespace wyldra {

// A textured, tinted rectangle: a piece of the user interface, a particle or a shadow.
struct Quad {
  // Bottom left, top left, top right, bottom right. On the screen: pixels from the bottom left, z unused.
  std::array<Vec3, 4> corners{};
  TextureRef texture{};  // None draws plain colour.
  Vec2 uvMin{0, 0};      // At the top left corner.
  Vec2 uvMax{1, 1};      // At the bottom right corner.
  Color color{1, 1, 1, 1};
  std::optional<Color> bottomColor{};  // Makes a vertical gradient.
  std::optional<Rect> clip{};          // Screen quads only, in screen pixels.
  float saturation = 1;                // 0 draws the texture grey.
  bool additive = false;

  // `right` and `up` reach from the centre to the middle of an edge.
  static std::array<Vec3, 4> CornersAround(Vec3 center, Vec3 right, Vec3 up) {
    return {center - right - up, center - right + up, center + right + up, center + right - up};
  }
};

struct MeshDraw {
  MeshRef mesh{};
  MaterialRef material{};
  Mat4 transform{1};
  std::vector<Mat4> bones{};  // Empty for a rigid mesh.
  Color tint{1, 1, 1, 1};
  Color flash{1, 1, 1, 0};
  float distance = 0;  // From the camera; set by WorldView::Add.

  bool Blends() const { return material->Blends() || tint.a < 1; }
};

// What one camera sees.
struct WorldView {
  // Keeps the draw if any of it can be in view.
  void Add(MeshDraw draw);
  // Solid meshes near to far, so that hidden pixels are not shaded; what blends far to near.
  void Sort();

  Viewpoint viewpoint;
  SkyRef sky{};  // None leaves the background clear.
  // Drawn in this order. Solid meshes hide whatever is behind them.
  std::vector<MeshDraw> solids{};
  std::vector<Quad> shadows{};
  std::vector<MeshDraw> blended{};
  std::vector<Quad> particles{};
};

// Everything that one frame shows, back to front.
struct DrawList {
  std::optional<WorldView> world;
  std::vector<Quad> worldQuads;  // Interface placed in the world: seen by the camera, never hidden by meshes.
  std::vector<Quad> screenQuads;
  bool worldHidden = false;  // Set by an overlay whose opaque panel covers the screen: the 3D is skipped.
};

}  // namespace wyldra
