/*
 * Flips the catch scene between its two modes and points the catch controller, its ring and the
 * present pet at the objects of the new one.
 */
#include "catching/camera/SwitchModeCamController.h"

#include "catching/encounter/PetCatchController.h"
#include "catching/encounter/TreeRandomSpawn.h"
#include "catching/pets/PetAIWanderer.h"

namespace wyldra {

void SwitchModeCamController::SwitchModeCamera() {
  isARCam = !isARCam;
  arCam->SetActive(isARCam);
  normalCam->SetActive(!isARCam);
  environment->SetActive(!isARCam);
  for (GameObject& tree : treeRandomSpawn->treesClone) tree.SetActive(isARCam);

  PetCatchController& catcher = petCatchController;
  // Must be set before ReadyRing, which looks for a ring under the new parent and creates a
  // missing one there.
  catcher.parent = isARCam ? arCam : normalCam;
  catcher.groundParent = isARCam ? ARgroundParent : groundParent;
  catcher.getPositionSpawnPet = isARCam ? ARpositionSpawnPet : positionSpawnPet;
  // The ring in hand stays with the camera that was just hidden.
  catcher.ReadyRing();

  // With no pet out there is nothing to move; SpawnPet reads the mode itself.
  if (!catcher.petClone) return;
  PetAIWanderer& wanderer = catcher.petClone->Get<PetAIWanderer>();
  wanderer.centrePoint = isARCam ? arCam : centerPoint;
  if (!isARCam) wanderer.range = range;
  ResetPositionOfPet(catcher.petClone, catcher.getPositionSpawnPet);
}

}  // namespace wyldra
