#pragma once

#include <vector>

#include "art/pets/Figure.h"
#include "platform/animation/AnimationClip.h"

namespace wyldra::art {

SkeletonRef MakePetSkeleton(const Figure& figure);
// The ten clips, fitted to the figure's body plan and size.
std::vector<AnimationClipRef> MakePetClips(const Figure& figure);

}  // namespace wyldra::art
