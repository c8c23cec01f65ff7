/*
 * Tries each frame to dress the pet's body for its element, first with a material and failing that
 * with a texture, until an attempt counts as done.
 */
#include "play/pet/PlayWithPetController.h"

#include "core/helpers/ElementLook.h"
#include "core/player/PetIsPlaying.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

void PlayWithPetController::Update() {
  if (canChangeTexture) return;
  const std::string& element = PetIsPlaying::instance->element;
  if (WearElementMaterial(bodyMesh, Object().name, materials, element)) {
    canChangeTexture = true;
    return;
  }
  currentTexture = WearElementTexture(bodyMesh, bodyTexture, element);
  // With no textures listed, the next frame tries again.
  canChangeTexture = !bodyTexture.empty();
}

}  // namespace wyldra
