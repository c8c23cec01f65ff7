#include "core/helpers/Motion.h"

#include <cmath>

#include "core/popups/PopupTurns.h"
#include "platform/scene/Tween.h"
#include "platform/ui/RectTransform.h"

namespace wyldra {

bool Motion::IsOnScreen(Vec2 place) {
  // A panel parked beside or below the screen is at least this far from its place on it.
  constexpr Vec2 kScreen{1080, 1920};
  return std::abs(place.x) < kScreen.x && std::abs(place.y) < kScreen.y;
}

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
