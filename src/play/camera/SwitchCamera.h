#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

class PetEatController;
class SpawnFoodAuto;
class SpawnToyAuto;

/// Shows the pet over the camera picture or on one of two terrains, and keeps its come-in point ahead of the
/// camera in use. Players with an odd id start on a terrain.
class SwitchCamera : public Component {
 public:
  /// The cameras of camera mode and of terrain mode.
  Ref<GameObject> arCamera, mainCamera;
  Ref<GameObject> terrain_1, terrain_2;
  Ref<GameObject> mapHolderPanel;
  /// The pan buttons.
  Ref<GameObject> moveCameraButton;
  Ref<SpawnFoodAuto> spawnFoodAuto;
  Ref<SpawnToyAuto> spawnToyAuto;
  /// Set by whoever places a pet.
  Ref<GameObject> pet;
  bool isAR = true;

  /// Of the scene's one SwitchCamera.
  static bool IsTerrainMode();

  /// A change of mode or terrain takes every food, toy and goal away.
  void SwichCamera();
  void OpenMap1() { OpenMap(terrain_1); }
  void OpenMap2() { OpenMap(terrain_2); }
  void ChangeMapPanel() { ShowMapPanel(!activePanel); }
  /// The next visit is not to start on a terrain because this one ended on one.
  void BackToMainByButtonExit();
  /// Points the pet at the active camera and the place ahead of it.
  void SetPlaceForPet();
  /// Puts the pet on that place at once.
  void DelayGetPosition();
  /// As SetPlaceForPet, once the camera has been panned: a pet left living by the old place comes along.
  void FollowPan();

  void Start() override;

 private:
  /// With no terrain, that is camera mode.
  void EnterMode(const Ref<GameObject>& terrain);
  void OpenMap(GameObject& terrain);
  void ShowMapPanel(bool shown);
  /// Absent, with nothing done, while there is no pet.
  Ref<PetEatController> RenewComeInPoint();

  bool activePanel = false;
};

}  // namespace wyldra
