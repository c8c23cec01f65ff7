/*
 * Works out measurements from a figure's pieces: where each joint turns and how tall the animal
 * is.
 */
#include "art/pets/Figure.h"

#include <algorithm>

namespace wyldra::art {

Vec3 Figure::Pivot(Joint joint) const {
  switch (joint) {
    case kRoot:
      return Vec3(0);
    case kBody:
      return torso;
    case kHead:
      return neck;
    case kOpenEyes:
    case kShutEyes:
    case kHappyEyes:
    case kDizzyEyes:
      return {0, face.eye.y, skull.z};
    case kOpenMouth:
      return {0, face.mouthHeight, skull.z};
    default:
      break;
  }
  // A left joint directly follows its right twin in the enum, so its pivot is the twin's,
  // mirrored. The root has returned above, so `joint - 1` stays in range.
  if (const auto before = Joint(joint - 1); LeftTwin(before) == joint) return Pivot(before) * Vec3(-1, 1, 1);
  if (auto lump = std::ranges::find(lumps, joint, &Lump::joint); lump != lumps.end())
    return lump->blob.Origin();
  if (auto horn = std::ranges::find(horns, joint, &Horn::joint); horn != horns.end()) return horn->base;
  if (auto bead = std::ranges::find(beads, joint, &Bead::joint); bead != beads.end())
    return bead->centre - kForward * bead->radii.z;
  // Reached by a joint that carries no lump, horn or bead; fins are not searched.
  return skull;
}

// Beads and fins don't count, and a horn counts only by its tip.
float Figure::Height() const {
  float height = 0;
  for (const Lump& lump : lumps) height = std::max(height, lump.blob.Max().y);
  for (const Horn& horn : horns) height = std::max(height, horn.tip.y + horn.tipRadius);
  return height;
}

}  // namespace wyldra::art
