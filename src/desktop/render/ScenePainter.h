#pragma once

#include <optional>

#include "desktop/render/EdgeSmoother.h"
#include "desktop/render/WorldPainter.h"

namespace wyldra {

// Draws the main camera's view, frame after frame. Solids that stand still count as scenery. While the camera
// stands still too, it keeps their picture, and draws and smooths only the patches where something else is,
// or just was. Particles and soft shadows need no smoothing: they go on last, over the smoothed picture.
class ScenePainter {
 public:
  ScenePainter(WorldPainter& world, int width, int height);

  bool Is(int width, int height) const { return easel.Is(width, height); }
  // The target has the painter's size, and is left bound.
  void Draw(const WorldView& view, const Region& target);

 private:
  // All that decides the picture of the scenery.
  struct Setting {
    Mat4 toClip;
    SkyRef sky;
    std::vector<MeshDraw> scenery;

    bool operator==(const Setting& other) const;
  };

  // Leaves the easel with nothing but scenery on it. True if it had to draw all of that anew.
  bool ResetEasel(Setting setting, const WorldView& view);

  WorldPainter& world;
  Surface easel;
  Surface keptScenery;
  EdgeSmoother smoother;
  std::optional<Setting> lastSetting;
  struct Solid {
    MeshDraw draw;
    int stillFrames;  // Before this one, for which it looked the same.
  };

  std::vector<Solid> lastSolids;
  bool isKept = false;
  Patches lastCovered;  // All that was drawn over the scenery.
  Patches lastActed;    // The part of that which was smoothed.
};

}  // namespace wyldra
