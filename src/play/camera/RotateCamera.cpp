#include "play/camera/RotateCamera.h"

#include "play/camera/SwitchCamera.h"

namespace wyldra {
namespace {

constexpr float kUnitsPerFrame = 0.3f;

}  // namespace

void RotateCamera::Update() {
  if (rotateYLeft == rotateYRight) return;
  const Vec3 position = Object().Position();
  if (rotateYLeft && position.x > kLeftmost) Object().SetPosition(position - kUnitsPerFrame * kRight);
  if (rotateYRight && position.x < kRightmost) Object().SetPosition(position + kUnitsPerFrame * kRight);
}

void RotateCamera::Release(bool& held) {
  held = false;
  switchCamera->SetPlaceForPet();
}

}  // namespace wyldra
