#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Control.h"

namespace wyldra {

class ScrollList;

/// The scroll lists that the object moves with, itself included, innermost first.
std::vector<Ref<ScrollList>> ScrollListsAround(const GameObject& object);

/// Follows one finger from the widget that it lands on: presses it, hands a drag over to a scroll list
/// around it, and tells a tap from the rest.
class TouchRouter {
 public:
  /// `hit` is what lies under the finger, or null.
  void Begin(Vec2 point, Widget* hit);
  void Move(Vec2 point);
  void End(Vec2 point, const Widget* hit);

 private:
  void HandTo(Ref<Control> control, Vec2 point);

  Ref<Control> holder;
  /// Those that may yet take the drag.
  std::vector<Ref<ScrollList>> lists;
  Vec2 start{0, 0};
};

}  // namespace wyldra
