#include "core/scenery/FitWorkgroundToCamera.h"

#include "platform/graphics/Camera.h"

namespace wyldra {

namespace {
/// The picture is a hundredth of a world unit across at scale 1.
constexpr float kScalePerWorldUnit = 100;
}  // namespace

void FitWorkgroundToCamera::Start() {
  const Ref<Camera> camera = Camera::Main();
  const Vec3 eye = camera->Object().Position();
  Object().SetPosition({eye.x, eye.y, 0});

  const float depth = camera->WorldToScreen(Object().Position()).z;
  const Vec3 span =
      kScalePerWorldUnit * (camera->ViewportToWorld({1, 1, depth}) - camera->ViewportToWorld({0, 0, depth}));
  Vec3& scale = Object().localScale;
  const float aspect = scale.x / scale.y;
  scale = aspect < span.x / span.y ? Vec3(span.y * aspect, span.y, 0) : Vec3(span.x, span.x / aspect, 0);
}

}  // namespace wyldra
