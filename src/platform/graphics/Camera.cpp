/*
 * Finds the main camera and converts points between screen, viewport and world. Screen points are
 * scaled by Screen::kSize and go through viewport space, where the Viewpoint does the projection.
 * View builds that afresh from the object's position and rotation on each call.
 */
#include "platform/graphics/Camera.h"

#include "platform/graphics/Screen.h"

namespace wyldra {

Ref<Camera> Camera::Main() {
  for (const Ref<GameObject>& object : FindAllByTag(kMainTag)) {
    const Ref<Camera> camera = object->Get<Camera>();
    if (camera && camera->IsEnabled()) return camera;
  }
  return {};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // The ray starts on the near plane and points from the camera through the same pixel at depth 1.
  return {ScreenToWorld({point, nearClip}), Normalized(ScreenToWorld({point, 1}) - Object().Position())};
}

// Only x and y are scaled; dividing z by 1 keeps the depth.
Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(Screen::kSize, 1)); }

Vec3 Camera::WorldToScreen(Vec3 point) const {
  return View().WorldToViewport(point) * Vec3(Screen::kSize, 1);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const { return View().ViewportToWorld(point); }

Viewpoint Camera::View() const {
  return {Object().Position(),
          Object().Rotation(),
          fieldOfView,
          Screen::kSize.x / Screen::kSize.y,
          nearClip,
          farClip};
}

}  // namespace wyldra
