#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class PetCatchController;
class TreeRandomSpawn;

/// Switches the catch scene between the camera picture and the meadow.
class SwitchModeCamController : public Component {
 public:
  Ref<GameObject> arCam, ARgroundParent, ARpositionSpawnPet;
  bool isARCam = true;
  Ref<GameObject> normalCam, groundParent, positionSpawnPet, environment;
  /// Where a pet wanders in the meadow.
  Ref<GameObject> centerPoint;
  float range = 0;
  Ref<PetCatchController> petCatchController;
  Ref<TreeRandomSpawn> treeRandomSpawn;

  bool IsArCam() const { return isARCam; }
  void SwitchModeCamera();
  static void ResetPositionOfPet(GameObject& Pet, const GameObject& transformPet) {
    Pet.SetPosition(transformPet.Position());
  }
};

}  // namespace wyldra
