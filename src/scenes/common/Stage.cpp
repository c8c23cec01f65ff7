/*
 * Creates the world object, then a camera tagged as the main one, both set up for the same place.
 */
#include "scenes/common/Stage.h"

#include "platform/graphics/Camera.h"

namespace wyldra::scenes {

GameObject& BuildWorld(art::Place place) {
  art::AddWorld(GameObject::Create("World"), place);
  GameObject& camera = GameObject::Create("Main Camera");
  camera.tag = Camera::kMainTag;
  art::AddWorldCamera(camera, place);
  return camera;
}

}  // namespace wyldra::scenes
