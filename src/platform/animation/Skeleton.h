#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace wyldra {

struct Bone {
  std::string name;
  int parent = -1;  // An earlier bone, or -1 for a root.
  Vec3 pivot{0};    // Where it turns, in model space at rest. At rest every bone has the model's axes.
};

// How a bone differs from rest: scaled and turned about its pivot, then moved. Its children follow.
struct BonePose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
};
using Pose = std::vector<BonePose>;  // One for each bone.

BonePose Blend(const BonePose& from, const BonePose& to, float share);

struct Skeleton {
  std::vector<Bone> bones;

  // For each bone, the matrix that takes a vertex from rest to the pose.
  std::vector<Mat4> Skin(const Pose& pose) const;
};
using SkeletonRef = std::shared_ptr<const Skeleton>;

}  // namespace wyldra
