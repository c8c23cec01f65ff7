/*
 * Turns a clip's clock into a phase and lets the clip reshape a rest pose to match.
 */
#include "platform/animation/AnimationClip.h"

namespace wyldra {

Pose AnimationClip::PoseAt(const Skeleton& skeleton, float seconds, WrapMode wrapMode) const {
  const float rounds = seconds / length;
  Pose pose(skeleton.bones.size());
  // After 2.5 rounds a loop is at phase 0.5, while a single playing holds at 1.
  animate(wrapMode == WrapMode::Loop ? glm::fract(rounds) : glm::min(rounds, 1.f), pose);
  return pose;
}

}  // namespace wyldra
