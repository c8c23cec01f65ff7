#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

class SwitchCamera;

/// Base of the two components that put a pet into the scene, each with a fresh ground and a come-in marker.
class PetPlacer : public Component {
 public:
  /// Named by PetModelName.
  std::vector<Template> petPrefabs;
  Template groundPrefabs;
  /// The come-in marker.
  Template cubePlacePrefabs;
  Ref<SwitchCamera> switchCamera;

 protected:
  void PlaceGroundBelow(const GameObject& point, Quat rotation);
  /// Whether the ground placed last is still there: another placer takes it away with the pet.
  bool HasGround() const { return static_cast<bool>(groundClone); }
  void InstantiateplayerPosition();
  /// Creates the pet that PetIsPlaying names, facing the player; absent when no template has its name.
  Ref<GameObject> PlacePet();

 private:
  Routine PetOutParent(Ref<GameObject> pet);

  Ref<GameObject> groundClone;
};

}  // namespace wyldra
