#pragma once

#include "platform/graphics/Sky.h"
#include "platform/graphics/Viewpoint.h"
#include "platform/scene/Component.h"

namespace wyldra {

// Looks along its object's z. Only the main camera draws.
class Camera : public Component {
 public:
  static constexpr const char* kMainTag = "MainCamera";

  // The enabled camera on an active object tagged "MainCamera"; absent if there is none.
  static Ref<Camera> Main();

  // Screen points are pixels and viewport points run from 0 to 1, both from the bottom left. Their z is the
  // depth in front of the camera, negative behind it.
  Ray ScreenPointToRay(Vec2 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Viewpoint View() const;

  float fieldOfView = 60;  // Vertical, in degrees.
  float nearClip = 0.1f;
  float farClip = 500;
  SkyRef sky = MakeSky({});  // The scene's sky.
};

}  // namespace wyldra
