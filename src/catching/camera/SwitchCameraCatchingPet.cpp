/*
 * Checks camera tracking each frame and, on a loss, opens the popup in camera mode or shuts it in
 * the meadow.
 */
#include "catching/camera/SwitchCameraCatchingPet.h"

#include "catching/camera/SwitchModeCamController.h"
#include "core/helpers/Motion.h"
#include "platform/input/Input.h"

namespace wyldra {

void SwitchCameraCatchingPet::Start() {
  ARchangeBackground->SetActive(false);
  Motion::Hide(ARchangeBackgroundPopUp);
}

void SwitchCameraCatchingPet::Update() {
  const TrackingLoss reason = Input::CameraTrackingLoss();
  // An unavailable camera is left out: it does not bring up the offer.
  if (reason != TrackingLoss::None && reason != TrackingLoss::CameraUnavailable) OpenChangeARmodePopup();
}

void SwitchCameraCatchingPet::OpenChangeARmodePopup() {
  if (!switchModeCamController->IsArCam()) return CloseChangeARmodePopup();
  Motion::Open(ARchangeBackgroundPopUp);
  ARchangeBackground->SetActive(true);
  isClose = false;
}

void SwitchCameraCatchingPet::CloseChangeARmodePopup() {
  // During a loss in the meadow this is reached every frame; the exchange lets the closing play
  // once per opening.
  if (std::exchange(isClose, true)) return;
  Motion::Close(ARchangeBackgroundPopUp, Motion::kQuickCloseSeconds);
  ARchangeBackground->SetActive(false);
}

}  // namespace wyldra
