/*
 * Builds a yes-or-no popup whose question text and two answers belong to one
 * ConfirmPopUpController, which is returned so that the caller can use it.
 */
#include "scenes/common/ConfirmPopup.h"

#include "scenes/kit/Kit.h"

namespace wyldra::scenes {

using namespace kit;

ConfirmPopUpController& BuildConfirmPopup(GameObject& canvas) {
  const Popup popup = MakePopup(canvas, "ConfirmPopUp", "Are you sure?", Layer::TopPopup, Tone::Blue);
  ConfirmPopUpController& confirm = popup.frame.Add<ConfirmPopUpController>();
  confirm.confirmPopUp = popup.frame;
  // The controller keeps this label, so one popup can serve for different questions.
  confirm.questionTMP = popup.Message("");
  GameObject& answers = EvenRow(popup.body, High(kButtonBox.size.y));
  TextButton(answers, "Cancell", "Cancel", Tone::Red).onClick.Add(confirm, &ConfirmPopUpController::Cancell);
  TextButton(answers, "OK", "OK", Tone::Green).onClick.Add(confirm, &ConfirmPopUpController::OK);
  return confirm;
}

}  // namespace wyldra::scenes
