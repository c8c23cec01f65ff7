/*
 * Raises an event when the scale that a frame is heading for goes from zero to above it.
 */
#include "scenes/kit/WhenOpened.h"

#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

namespace wyldra::kit {
namespace {

class OpeningWatch : public Component {
 public:
  Event<> onOpened;

  void LateUpdate() override {
    // Watches the target, not the current scale, which may still be 0 as the opening starts.
    const bool isOpen = Tween::TargetScale(Object()) > 0;
    if (isOpen && !wasOpen) onOpened.Raise();
    wasOpen = isOpen;
  }

 private:
  bool wasOpen = false;
};

}  // namespace

Event<>& WhenOpened(GameObject& frame) { return frame.Add<OpeningWatch>().onOpened; }

}  // namespace wyldra::kit
