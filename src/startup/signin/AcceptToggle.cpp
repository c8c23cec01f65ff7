/*
 * Puts the terms toggle in front of the guest and register buttons: both ask TermsAreAccepted,
 * which also shows or hides the hint as it answers. An accepted guest start goes to the
 * UserRepository on the same object, while registering just opens its popup.
 */
#include "startup/signin/AcceptToggle.h"

#include "platform/data/Settings.h"
#include "platform/device/Device.h"
#include "platform/services/EventLog.h"
#include "platform/ui/Toggle.h"
#include "startup/signin/UserRepository.h"

namespace wyldra {

namespace {
constexpr float kHintSeconds = 1.5f;
}

void AcceptToggle::Start() {
  // The box starts ticked, so a press brings up the hint only after the player has cleared it.
  toggleAccept->isOn = true;
  popUpRegister->SetActive(false);
  TextPleseIsHide();
  userRepository = Object().Get<UserRepository>();
}

void AcceptToggle::PlayNowButton() {
  if (!TermsAreAccepted()) return;
  userRepository->CreateUserGuest();
  EventLog::Current().LogEvent("new_Account_Created",
                               AnalyticsParameter{"new_Account_token", "new player added"});
}

void AcceptToggle::RegisterButton() {
  if (TermsAreAccepted()) popUpRegister->SetActive(true);
}

void AcceptToggle::OpenURLterms() const { Device::OpenUrl(Settings::Current().privacyPage); }

bool AcceptToggle::TermsAreAccepted() {
  // A press with the box ticked takes the hint down at once, without waiting for the timer.
  textPleaseAccept->SetActive(!toggleAccept->isOn);
  if (!toggleAccept->isOn) Invoke(&AcceptToggle::TextPleseIsHide, kHintSeconds);
  return toggleAccept->isOn;
}

}  // namespace wyldra
