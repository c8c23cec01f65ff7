/*
 * Casts a ray from the main camera through a new touch and compares the collider it hits with the
 * object.
 */
#include "traps/WasTapped.h"

#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Ui.h"

namespace wyldra {

bool WasTapped(const GameObject& object) {
  const auto touch = Input::FirstTouchIn(TouchPhase::Began);
  if (!touch || Ui::IsTouchOnUi()) return false;
  const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(touch->position));
  if (!hit) return false;
  const GameObject& touched = hit->collider->Object();
  // Parent() goes up one level, so a grandchild's collider does not count.
  return &touched == &object || touched.Parent() == &object;
}

}  // namespace wyldra
