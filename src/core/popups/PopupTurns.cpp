/*
 * Makes popups that the game opens wait for those of the player. `OpenWhenFree` opens at once or
 * polls `IsPlayerBusy`, and the flag set around the opening lets `NoteOpening` mark the popup as
 * unbidden.
 */
#include "core/popups/PopupTurns.h"

#include <algorithm>

#include "core/helpers/Motion.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Tween.h"
#include "platform/ui/RectTransform.h"

namespace wyldra {

namespace {

/// Set while a popup opens through OpenWhenFree; all on the main thread.
bool isOpeningUnbidden = false;

// The flag covers only the call itself: a popup that `open` leaves for a later frame is noted as
// the player's.
void OpenUnbidden(const std::function<void()>& open) {
  isOpeningUnbidden = true;
  open();
  isOpeningUnbidden = false;
}

Routine WaitForTurn(std::function<void()> open) {
  co_await WaitUntil([] { return !PopupTurns::IsPlayerBusy(); });
  OpenUnbidden(open);
}

}  // namespace

bool WatchedPopup::IsOpen() const {
  // Goes by the scale that the popup is heading for, not the one it has reached.
  if (kind == Kind::Scaled) return Tween::TargetScale(Object()) > 0;
  return Motion::IsOnScreen(RectTransform::Of(Object()).anchoredPosition);
}

void PopupTurns::OpenWhenFree(Component& owner, std::function<void()> open) {
  if (IsPlayerBusy()) {
    owner.StartRoutine(WaitForTurn(std::move(open)));
  } else {
    OpenUnbidden(open);
  }
}

// Unbidden popups are left out, so they do not hold each other back.
bool PopupTurns::IsPlayerBusy() {
  return std::ranges::any_of(FindAllByType<WatchedPopup>(), [](const Ref<WatchedPopup>& popup) {
    return !popup->unbidden && popup->IsOpen();
  });
}

void PopupTurns::NoteOpening(GameObject& object) {
  if (const Ref<WatchedPopup> watched = object.Get<WatchedPopup>()) watched->unbidden = isOpeningUnbidden;
}

}  // namespace wyldra
