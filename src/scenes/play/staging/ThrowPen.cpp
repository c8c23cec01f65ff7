#include "scenes/play/staging/ThrowPen.h"

#include "platform/graphics/Camera.h"
#include "platform/physics/Collider.h"
#include "play/PlayNames.h"

namespace wyldra::scenes {
namespace {

constexpr float kThickness = 2;
constexpr float kHeight = 30;
constexpr float kBounciness = 0.25f;
/// The pen's corners on the right, as (x, z) from the camera; those on the left mirror them.
constexpr Vec2 kNearCorner{0.15f, -0.3f};
constexpr Vec2 kFarCorner{1.65f, 8.5f};

/// The pen lies to the right of the way from `from` to `to`.
void AddWall(GameObject& walls, Vec2 from, Vec2 to) {
  const Vec3 start(from.x, 0, from.y), end(to.x, 0, to.y);
  GameObject& wall = walls.AddChild("Wall");
  wall.localPosition = (start + end) / 2.f;
  wall.localRotation = LookRotation(end - start);
  BoxCollider& solid = wall.Add<BoxCollider>();
  solid.size = {kThickness, kHeight, Distance(start, end) + kThickness};
  solid.center = -kThickness / 2 * kRight;
  solid.bounciness = kBounciness;
  solid.friction = 0;
}

bool AnythingLiesAbout() {
  return std::ranges::any_of(std::array{PlayTag::kFood, PlayTag::kToy}, [](const char* tag) {
    return !std::ranges::all_of(FindAllByTag(tag), IsInHand);
  });
}

}  // namespace

void ThrowPen::Awake() {
  walls = Object().AddChild("Walls");
  walls->SetActive(false);
  constexpr Vec2 kMirror{-1, 1};
  const Vec2 corners[] = {kNearCorner * kMirror, kFarCorner * kMirror, kFarCorner, kNearCorner};
  for (int i = 0; i < 4; ++i) AddWall(walls, corners[i], corners[(i + 1) % 4]);
}

void ThrowPen::LateUpdate() {
  const bool isNeeded = AnythingLiesAbout();
  if (isNeeded && !walls->IsActive()) {
    const GameObject& camera = Camera::Main()->Object();
    walls->SetPosition(WithY(camera.Position(), 0));
    walls->SetRotation(LookRotation(glm::cross(WithY(camera.Right(), 0), kUp)));
  }
  walls->SetActive(isNeeded);
}

}  // namespace wyldra::scenes
