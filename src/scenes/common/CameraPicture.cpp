#include "scenes/common/CameraPicture.h"

#include "art/worlds/Worlds.h"
#include "platform/scene/Component.h"

namespace wyldra::scenes {
namespace {

/// The surroundings cannot be the camera's child, since they would turn with it.
class CameraPicture : public Component {
 public:
  Ref<GameObject> surroundings;

  void OnEnable() override { surroundings->SetActive(true); }
  void OnDisable() override { surroundings->SetActive(false); }
};

}  // namespace

void AddCameraPicture(GameObject& camera, Vec3 standpoint) {
  GameObject& square = GameObject::Create("Surroundings");
  square.localPosition = standpoint;
  square.SetActive(false);
  art::AddWorld(square, art::Place::TownSquare);
  camera.Add<CameraPicture>().surroundings = square;
}

}  // namespace wyldra::scenes
