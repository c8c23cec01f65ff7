/*
 * Switches between the camera picture and a terrain. EnterMode clears the items, shows the right
 * camera and terrain, hands that camera to the spawners and the pet, and schedules the pet's move.
 * The mode is mirrored in GlobalControl, which Start reads to choose the opening mode.
 */
#include "play/camera/SwitchCamera.h"

#include "core/player/GamePlayerPrefs.h"
#include "core/player/GlobalControl.h"
#include "play/PlayNames.h"
#include "play/items/QuanlityCountLabel.h"
#include "play/items/SpawnFoodAuto.h"
#include "play/items/SpawnToyAuto.h"
#include "play/pet/PetEatController.h"

namespace wyldra {
namespace {

constexpr float kFirstPlacingSeconds = 1.6f, kPlacingSecondsAtStart = 1;
constexpr float kPlacingSecondsAfterSwitch = 0.5f;

}  // namespace

bool SwitchCamera::IsTerrainMode() { return !FindByType<SwitchCamera>()->isAR; }

void SwitchCamera::Start() {
  // An id of 7 forces a terrain; with 8, the flag left in GlobalControl decides.
  if (GamePlayerPrefs::getInstant().GetUserInfo()->id % 2 != 0) GlobalControl::Instance->isNoneAR = true;
  if (GlobalControl::Instance->isNoneAR) SwichCamera();
  // Must follow the switch above, whose CancelInvoke would stop it. A scene that opens on a
  // terrain therefore keeps renewing the point until the next change of mode.
  InvokeRepeating(&SwitchCamera::SetPlaceForPet, kFirstPlacingSeconds, kPlacingSecondsAtStart);
}

// Camera mode leads to terrain_2, and either terrain leads back to camera mode.
void SwitchCamera::SwichCamera() { EnterMode(isAR ? terrain_2 : Ref<GameObject>()); }

void SwitchCamera::OpenMap(GameObject& terrain) {
  EnterMode(terrain);
  ShowMapPanel(false);
}

void SwitchCamera::ShowMapPanel(bool shown) {
  activePanel = shown;
  mapHolderPanel->SetActive(shown);
}

void SwitchCamera::BackToMainByButtonExit() { GlobalControl::Instance->isNoneAR = false; }

void SwitchCamera::EnterMode(const Ref<GameObject>& terrain) {
  QuanlityCountLabel::instance->HideQuanlityFood();
  for (const char* tag : {PlayTag::kGoal, PlayTag::kFood, PlayTag::kToy}) DestroyAllTagged(tag);

  isAR = !terrain;
  GlobalControl::Instance->isNoneAR = !isAR;
  arCamera->SetActive(isAR);
  mainCamera->SetActive(!isAR);
  // A null terrain equals neither, so camera mode hides both.
  terrain_1->SetActive(terrain == terrain_1);
  terrain_2->SetActive(terrain == terrain_2);
  moveCameraButton->SetActive(!isAR);
  const Ref<GameObject> camera = isAR ? arCamera : mainCamera;
  if (pet) pet->Get<PetEatController>()->arCamera = camera;
  spawnFoodAuto->Parent = spawnToyAuto->Parent = camera;

  Invoke(&SwitchCamera::DelayGetPosition, kPlacingSecondsAfterSwitch);
  // Cancelled before it is started again, so that the one-second repeat from Start does not run
  // beside the half-second one.
  CancelInvoke(&SwitchCamera::SetPlaceForPet);
  if (isAR)
    InvokeRepeating(&SwitchCamera::SetPlaceForPet, kPlacingSecondsAfterSwitch, kPlacingSecondsAfterSwitch);
}

Ref<PetEatController> SwitchCamera::RenewComeInPoint() {
  if (!pet) return {};
  PetEatController& petEatController = pet->Get<PetEatController>();
  petEatController.placeToPetComeIn = FindByTag(PlayTag::kComeInPlace);
  petEatController.SetPlaceToPetComeInProjector();
  return petEatController;
}

void SwitchCamera::SetPlaceForPet() {
  if (const auto controller = RenewComeInPoint()) controller->arCamera = FindByName(PlayObject::kCamera);
}

void SwitchCamera::DelayGetPosition() {
  const auto controller = RenewComeInPoint();
  if (!controller) return;
  pet->SetPosition(controller->placeToPetComeInProjector);
  // Its wander points may lie ahead of the other camera.
  controller->FollowComeInPoint();
}

void SwitchCamera::FollowPan() {
  SetPlaceForPet();
  if (pet) pet->Get<PetEatController>()->FollowComeInPoint();
}

}  // namespace wyldra
