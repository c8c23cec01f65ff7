/*
 * Records an item's scale and camera distance at the start, then scales it in proportion to its
 * present distance.
 */
#include "play/items/DistanceScale.h"

#include "play/PlayNames.h"
#include "play/camera/SwitchCamera.h"

namespace wyldra {
namespace {

constexpr float kTerrainAppleScale = 0.4f;

}  // namespace

void DistanceScale::Start() {
  cameraAR = FindByName(PlayObject::kCamera);
  const bool isTerrainApple = SwitchCamera::IsTerrainMode() && NameContains(Object(), "Apple");
  scaleStart = isTerrainApple ? Vec3(kTerrainAppleScale) : Object().localScale;
  distanceStart = CameraDistance();
}

void DistanceScale::Rescale(float ratio) {
  // Held at 0.5 and now 2 away, a ratio of 1 gives 4 times the starting scale.
  Object().localScale = scaleStart * (ratio * CameraDistance() / distanceStart);
}

float DistanceScale::CameraDistance() const { return Distance(cameraAR->Position(), Object().Position()); }

}  // namespace wyldra
