/*
 * Keeps a stack of fading clips, moves their clocks each frame and blends them, oldest first, when
 * a pose is wanted. The skinning matrices are cached until Update or FadeIn empties them.
 */
#include "platform/animation/Rig.h"

#include <algorithm>

namespace wyldra {
namespace {

// Two scripts that ask for different clips every frame must not pile them up.
constexpr size_t kMostLayers = 6;

}  // namespace

Pose Rig::CurrentPose() const {
  if (!skeleton) return {};
  Pose pose(skeleton->bones.size());
  for (const Layer& layer : layers) {
    const Pose over = layer.clip->PoseAt(*skeleton, layer.seconds, layer.wrapMode);
    // The oldest layer has nothing beneath it but the rest pose, so it counts in full even during
    // its own fade.
    const float weight = &layer == &layers.front() ? 1 : layer.Weight();
    for (size_t i = 0; i < pose.size(); ++i) pose[i] = Blend(pose[i], over[i], weight);
  }
  return pose;
}

const std::vector<Mat4>& Rig::Bones() const {
  if (bones.empty() && skeleton) bones = skeleton->Skin(CurrentPose());
  return bones;
}

void Rig::Update() {
  for (Layer& layer : layers) layer.seconds += Time::DeltaTime() * speed;
  const auto covering =
      std::find_if(layers.rbegin(), layers.rend(), [](const Layer& layer) { return layer.Weight() >= 1; });
  // Layers under a fully faded-in one no longer show. Since `covering` runs backwards, base() - 1
  // is that same layer: with weights 1, 1 and 0.5 the first is erased and two remain.
  if (covering != layers.rend()) layers.erase(layers.begin(), covering.base() - 1);
  bones.clear();
}

void Rig::FadeIn(AnimationClipRef clip, WrapMode wrapMode, float fadeSeconds) {
  if (layers.size() == kMostLayers) layers.erase(layers.begin());
  layers.push_back({std::move(clip), wrapMode, fadeSeconds});
  bones.clear();
}

}  // namespace wyldra
