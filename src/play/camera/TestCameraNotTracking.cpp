/*
 * Looks for tracking loss each frame in camera mode and opens the popup unless the offer is
 * forbidden. Closing does not forbid it, so while tracking stays lost the next frame opens it
 * again.
 */
#include "play/camera/TestCameraNotTracking.h"

#include "core/helpers/Motion.h"
#include "platform/input/Input.h"
#include "play/camera/SwitchCamera.h"

namespace wyldra {

void TestCameraNotTracking::Start() {
  switchCam = FindByType<SwitchCamera>();
  ARchangeBackground->SetActive(false);
  Motion::Hide(ARchangeBackgroundPopUp);
}

void TestCameraNotTracking::Update() {
  if (!switchCam->isAR || !canChangeScene || Input::CameraTrackingLoss() == TrackingLoss::None) return;
  ARchangeBackground->SetActive(true);
  Motion::Open(ARchangeBackgroundPopUp);
}

void TestCameraNotTracking::CloseChangeARmodePopup() {
  ARchangeBackground->SetActive(false);
  Motion::Close(ARchangeBackgroundPopUp, Motion::kQuickCloseSeconds);
}

}  // namespace wyldra
