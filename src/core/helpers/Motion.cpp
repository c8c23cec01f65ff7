#include "core/helpers/Motion.h"

#include "platform/scene/Tween.h"
#include "platform/ui/RectTransform.h"

namespace wyldra {

namespace {

void Slide(GameObject& panel, Vec2 to, Ease ease) {
  const Ref rect = &RectTransform::Of(panel);
  Tween::Run(panel, Tween::Channel::Move, Vec3(rect->anchoredPosition, 0), Vec3(to, 0), Motion::kSlideSeconds,
             ease, [rect](Vec3 position) { rect->anchoredPosition = Vec2(position); });
}

}  // namespace

void Motion::Open(GameObject& popup) { Tween::Scale(popup, 1, kOpenSeconds); }

void Motion::Close(GameObject& popup, float seconds) { Tween::Scale(popup, 0, seconds, Ease::InBack); }

void Motion::Hide(GameObject& popup) { Tween::SetScale(popup, 0); }

void Motion::SlideIn(GameObject& panel, Vec2 to) { Slide(panel, to, Ease::OutExpo); }

void Motion::SlideOut(GameObject& panel, Vec2 to) { Slide(panel, to, Ease::InExpo); }

}  // namespace wyldra
