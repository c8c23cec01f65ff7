#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Rig.h"

namespace wyldra {

// Plays clips by name. An unknown name changes nothing and gives false.
class Animation : public Rig {
 public:
  static constexpr float kDefaultFadeSeconds = 0.3f;

  // Switches at once. The current clip carries on, or starts again if it has finished.
  bool Play(std::string_view name);
  // Blends to the clip. The current clip is never restarted, so this may be called every frame.
  bool CrossFade(std::string_view name, float fadeSeconds = kDefaultFadeSeconds);

  // The clip last played or faded to; empty before the first.
  std::string_view CurrentClip() const;
  // Whether that is the current clip and has not finished.
  bool IsPlaying(std::string_view name) const;

  void Start() override;

  std::vector<AnimationClipRef> clips;
  WrapMode wrapMode = WrapMode::Loop;  // Taken by the clip named in the next Play or CrossFade.
  std::string defaultClip;             // Loops from the start unless another clip was asked for.

 private:
  bool Begin(std::string_view name, WrapMode mode, float fadeSeconds);
};

}  // namespace wyldra
