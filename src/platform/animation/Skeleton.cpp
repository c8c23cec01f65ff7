/*
 * Blends bone poses and turns a pose into skinning matrices, parents before children.
 */
#include "platform/animation/Skeleton.h"

namespace wyldra {

BonePose Blend(const BonePose& from, const BonePose& to, float share) {
  return {glm::mix(from.position, to.position, share), Slerp(from.rotation, to.rotation, share),
          glm::mix(from.scale, to.scale, share)};
}

std::vector<Mat4> Skeleton::Skin(const Pose& pose) const {
  std::vector<Mat4> matrices;
  matrices.reserve(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const Bone& bone = bones[i];
    // Moving the pivot to the origin first makes the bone scale and turn about it.
    const Mat4 own = glm::translate(
        ComposeMatrix(bone.pivot + pose[i].position, pose[i].rotation, pose[i].scale), -bone.pivot);
    // The parent's matrix must already be in the list, so a bone may not come before its parent.
    matrices.push_back(bone.parent < 0 ? own : matrices[bone.parent] * own);
  }
  return matrices;
}

}  // namespace wyldra
