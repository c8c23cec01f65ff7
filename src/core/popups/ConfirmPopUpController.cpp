/*
 * Asks one question at a time: opening stores the two actions and sets `isAsking`, and both
 * buttons go through `Answer`, which runs the chosen action and closes.
 */
#include "core/popups/ConfirmPopUpController.h"

#include "core/analytics/AnalyticsReporter.h"
#include "core/helpers/Motion.h"
#include "platform/ui/Text.h"

namespace wyldra {

void ConfirmPopUpController::Start() { Motion::Hide(confirmPopUp); }

void ConfirmPopUpController::OpenPopupConfirm(const std::string& question, Action okAction,
                                              Action cancellAction) {
  okActionCallback = std::move(okAction);
  cancellActionCallback = std::move(cancellAction);
  isAsking = true;
  Motion::Open(confirmPopUp);
  questionTMP->text = question;
}

void ConfirmPopUpController::OK() {
  // Reported before `Answer`, which clears `isAsking`; a second tap is therefore not counted.
  if (isAsking) AnalyticsReporter::GetInstant().AnalyticsEventButton("Level Up Pest");
  Answer(okActionCallback);
}

void ConfirmPopUpController::Cancell() { Answer(cancellActionCallback); }

// The action is a copy, so it stays intact while it runs even if the stored callbacks are
// replaced.
void ConfirmPopUpController::Answer(Action action) {
  // The buttons can still be hit while the popup shrinks, and a double tap must not pay twice.
  if (isAsking && action) action();
  CloseConfirmPopUp();
}

void ConfirmPopUpController::CloseConfirmPopUp() {
  isAsking = false;
  Motion::Close(confirmPopUp);
}

}  // namespace wyldra
