#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/graphics/SkinnedMeshRenderer.h"

namespace wyldra {

/// What the components that move a wild pet know of its model.
struct WildPetBody {
  static constexpr std::string_view kStand = "Stand", kWalk = "Walk", kRun = "Run", kSleep = "Sleep";

  Ref<Animation> anim;
  Ref<SkinnedMeshRenderer> bodyMesh;
  /// Named after the elements.
  std::vector<TextureRef> bodyTexture;

  void Loop(std::string_view clip) const {
    anim->wrapMode = WrapMode::Loop;
    anim->CrossFade(clip);
  }
};

}  // namespace wyldra
