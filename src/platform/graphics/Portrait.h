#pragma once

#include <vector>

#include "platform/graphics/DrawList.h"

namespace wyldra {

// A model posed for its picture. The camera frames it by itself.
struct Portrait {
  // For a pose, give each skinned part `.bones = skeleton->Skin(clip.PoseAt(*skeleton, seconds))`.
  std::vector<MeshDraw> parts{};
  Vec3 viewFrom{0.45f, 0.25f, 1};  // Direction from the model to the camera; models face +z.
  float fieldOfView = 22;          // Degrees.
  float fill = 0.92f;              // Share of the picture that the model spans; above 1 crops it.
  Vec2 shift{0};                   // Moves the model right and up, in picture widths.

  WorldView Frame() const;
};

}  // namespace wyldra
