#include "play/camera/RotateCamera.h"

#include <algorithm>
#include <utility>

#include "play/camera/SwitchCamera.h"

namespace wyldra {
namespace {

constexpr float kUnitsPerFrame = 0.3f;

}  // namespace

void RotateCamera::Update() {
  if (rotateYLeft == rotateYRight) return;
  Vec3 position = Object().Position();
  // The last step before an end is cut short, so that the camera stays within its stretch.
  if (rotateYLeft && position.x > kLeftmost) position.x = std::max(position.x - kUnitsPerFrame, kLeftmost);
  if (rotateYRight && position.x < kRightmost) position.x = std::min(position.x + kUnitsPerFrame, kRightmost);
  if (position == Object().Position()) return;
  Object().SetPosition(position);
  hasPanned = true;
}

void RotateCamera::Release(bool& held) {
  held = false;
  if (std::exchange(hasPanned, false)) {
    switchCamera->FollowPan();
  } else {
    switchCamera->SetPlaceForPet();
  }
}

}  // namespace wyldra
