#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/animation/Skeleton.h"

namespace wyldra {

enum class WrapMode {
  Once,  // Holds its last pose.
  Loop,
};

// A named movement of a skeleton.
struct AnimationClip {
  std::string name;
  float length = 1;  // Seconds.
  // Changes a rest pose into the pose at `phase`, which runs from 0 to 1 over the clip. Called only to draw.
  std::function<void(float phase, Pose& pose)> animate;

  Pose PoseAt(const Skeleton& skeleton, float seconds, WrapMode wrapMode = WrapMode::Once) const;
};
using AnimationClipRef = std::shared_ptr<const AnimationClip>;

inline AnimationClipRef MakeClip(AnimationClip clip) {
  return std::make_shared<AnimationClip>(std::move(clip));
}

}  // namespace wyldra
