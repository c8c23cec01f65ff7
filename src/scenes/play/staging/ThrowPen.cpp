/*
 * Raises walls around the view while any food or toy is out of the hand, and lowers them once none
 * is.
 */
#include "scenes/play/staging/ThrowPen.h"

#include "platform/graphics/Camera.h"
#include "play/PlayNames.h"
#include "scenes/common/UnseenWalls.h"

namespace wyldra::scenes {
namespace {

/// As (x, z) from the camera.
constexpr Vec2 kNearCorner{0.15f, -0.3f};
constexpr Vec2 kFarCorner{1.65f, 8.5f};

bool AnythingLiesAbout() {
  return std::ranges::any_of(std::array{PlayTag::kFood, PlayTag::kToy}, [](const char* tag) {
    // A tag with no objects counts as all in hand, so an empty scene needs no walls.
    return !std::ranges::all_of(FindAllByTag(tag), IsInHand);
  });
}

}  // namespace

void ThrowPen::Awake() { walls = AddUnseenWalls(Object(), kNearCorner, kFarCorner); }

void ThrowPen::LateUpdate() {
  const bool isNeeded = AnythingLiesAbout();
  // The walls are placed just as they go up, so turning the camera later does not drag them along.
  if (isNeeded && !walls->IsActive()) {
    const GameObject& camera = Camera::Main()->Object();
    walls->SetPosition(WithY(camera.Position(), 0));
    walls->SetRotation(LookRotation(glm::cross(WithY(camera.Right(), 0), kUp)));
  }
  walls->SetActive(isNeeded);
}

}  // namespace wyldra::scenes
