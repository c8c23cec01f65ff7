#pragma once

#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

namespace wyldra {

// What Animation and Animator share: a skeleton and the clips that are fading over one another on it. Frames
// only move the clips' clocks; a pose is worked out when something asks for it.
class Rig : public Component {
 public:
  Pose CurrentPose() const;
  // Skinning matrices of the current pose; none without a skeleton.
  const std::vector<Mat4>& Bones() const;

  void Update() override;

  SkeletonRef skeleton;
  float speed = 1;

 protected:
  struct Layer {
    AnimationClipRef clip;
    WrapMode wrapMode;
    float fadeSeconds;
    float seconds = 0;

    float Weight() const { return seconds < fadeSeconds ? seconds / fadeSeconds : 1; }
    bool Finished() const { return wrapMode == WrapMode::Once && seconds >= clip->length; }
  };

  // Starts the clip from its beginning, over whatever plays now.
  void FadeIn(AnimationClipRef clip, WrapMode wrapMode, float fadeSeconds);

  std::vector<Layer> layers;  // Oldest first; the last is the current clip.

 private:
  mutable std::vector<Mat4> bones;  // Empty when out of date.
};

}  // namespace wyldra
