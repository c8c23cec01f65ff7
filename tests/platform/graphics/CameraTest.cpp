/*
 * Checks the camera's conversions between screen and world, and the choice of the main camera. The
 * conversions run in both directions: from a pixel to a known ray, and from a point to the screen
 * and back.
 */
#include "platform/graphics/Camera.h"

#include <gtest/gtest.h>

#include "platform/scene/Runtime.h"

namespace wyldra {
namespace {

class CameraTest : public testing::Test {
 protected:
  static Camera& AddCamera(const char* tag) {
    GameObject& object = GameObject::Create("Camera");
    object.tag = tag;
    return object.Add<Camera>();
  }

  Runtime runtime;
};

TEST_F(CameraTest, RaysFollowTheTurnedCameraAndItsFieldOfView) {
  Camera& camera = AddCamera(Camera::kMainTag);
  camera.fieldOfView = 90;
  camera.Object().localRotation = Euler(0, 90, 0);

  // The view is 1080 by 1920 with its centre at (540, 960). Turned by 90 degrees, the camera looks
  // along +x with its right side towards -z. Half of the 90-degree field has a tangent of 1, so
  // the top edge rises by 1 and the right edge goes 1080 / 1920 = 0.5625 sideways.
  const std::pair<Vec2, Vec3> cases[] = {
      {{540, 960}, {1, 0, 0}}, {{540, 1920}, {1, 1, 0}}, {{1080, 960}, {1, 0, -1080.f / 1920}}};
  for (const auto& [point, direction] : cases) {
    EXPECT_LT(Distance(camera.ScreenPointToRay(point).direction, Normalized(direction)), 1e-4f);
  }
}

TEST_F(CameraTest, TheRayThroughAPointsPlaceOnScreenHitsIt) {
  Camera& camera = AddCamera(Camera::kMainTag);
  camera.Object().localPosition = {2, 5, -7};
  camera.Object().LookAt({0, 0, 0});
  const Vec3 target(1, 0.5f, 2);

  const Ray ray = camera.ScreenPointToRay(camera.WorldToScreen(target));

  EXPECT_LT(Distance(ray.origin + ray.direction * Distance(ray.origin, target), target), 1e-3f);
  // The point is twice the camera's position, seen from the origin it looks at, so it lies
  // straight behind the camera and its depth is negative.
  EXPECT_LT(camera.WorldToScreen({4, 10, -14}).z, 0);
}

TEST_F(CameraTest, MainIsTheTaggedOneThatIsSwitchedOn) {
  AddCamera("Other");
  Camera& first = AddCamera(Camera::kMainTag);
  Camera& second = AddCamera(Camera::kMainTag);
  EXPECT_EQ(Camera::Main().Get(), &first);
  // The next camera takes over whether the object is inactive, as here, or the component is
  // disabled, as below.
  first.Object().SetActive(false);
  EXPECT_EQ(Camera::Main().Get(), &second);
  second.SetEnabled(false);
  EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace wyldra
