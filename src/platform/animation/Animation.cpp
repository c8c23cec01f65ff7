/*
 * Plays clips by name, either starting a new layer on the rig or adjusting the last one, which is
 * the current clip. Play and CrossFade both start clips through Begin, which touches nothing when
 * the name is unknown.
 */
#include "platform/animation/Animation.h"

#include <algorithm>
#include <cmath>

namespace wyldra {

bool Animation::Play(std::string_view name) {
  if (!IsPlaying(name)) return Begin(name, wrapMode, 0);
  // Without a fade the layer has full weight at once. CrossFade then finds the clip current and
  // only updates its wrap mode.
  layers.back().fadeSeconds = 0;
  return CrossFade(name);
}

bool Animation::CrossFade(std::string_view name, float fadeSeconds) {
  if (layers.empty() || CurrentClip() != name) return Begin(name, wrapMode, fadeSeconds);
  Layer& current = layers.back();
  // A loop that is told to play once finishes the round that it is in.
  if (current.wrapMode == WrapMode::Loop && wrapMode == WrapMode::Once) {
    // In a clip of 2 seconds, a clock at 5 becomes 1, leaving one second to play. Left at 5, the
    // clip would count as finished immediately.
    current.seconds = std::fmod(current.seconds, current.clip->length);
  }
  current.wrapMode = wrapMode;
  return true;
}

std::string_view Animation::CurrentClip() const {
  return layers.empty() ? std::string_view() : layers.back().clip->name;
}

bool Animation::IsPlaying(std::string_view name) const {
  return !layers.empty() && CurrentClip() == name && !layers.back().Finished();
}

void Animation::Start() {
  if (layers.empty()) Begin(defaultClip, WrapMode::Loop, 0);
}

bool Animation::Begin(std::string_view name, WrapMode mode, float fadeSeconds) {
  const auto found =
      std::ranges::find_if(clips, [&](const AnimationClipRef& clip) { return clip->name == name; });
  if (found == clips.end()) return false;
  FadeIn(*found, mode, fadeSeconds);
  return true;
}

}  // namespace wyldra
