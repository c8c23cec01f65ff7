/*
 * Looks for a Rig on the object, then on each parent, and takes the first one's bones.
 */
#include "platform/graphics/SkinnedMeshRenderer.h"

#include "platform/animation/Rig.h"

namespace wyldra {

std::vector<Mat4> SkinnedMeshRenderer::Bones() const {
  for (const GameObject* holder = &Object(); holder; holder = holder->Parent()) {
    if (const Ref<Rig> rig = holder->Get<Rig>()) return rig->Bones();
  }
  return {};
}

}  // namespace wyldra
