#include "core/helpers/Motion.h"

#include "core/popups/PopupTurns.h"
#include "platform/scene/Tween.h"
#include "platform/ui/RectTransform.h"

namespace wyldra {

void Motion::Open(GameObject& popup) {
  PopupTurns::NoteOpening(popup);
  Tween::Scale(popup, 1, kOpenSeconds);
}

void Motion::Close(GameObject& popup, float seconds) { Tween::Scale(popup, 0, seconds, Ease::InBack); }

void Motion::Hide(GameObject& popup) { Tween::SetScale(popup, 0); }

void Motion::SlideIn(GameObject& panel, Vec2 to) {
  PopupTurns::NoteOpening(panel);
  Tween::Move(panel, to, kSlideSeconds, Ease::OutExpo);
}

void Motion::SlideOut(GameObject& panel, Vec2 to) { Tween::Move(panel, to, kSlideSeconds, Ease::InExpo); }

}  // namespace wyldra
