/*
 * Turns the ways a request can end badly into a log line and a popup, where the popup may be left
 * out but the log line is still written.
 */
#include "core/requests/Outcome.h"

#include "core/popups/ClaimStatusPopup.h"
#include "platform/Log.h"

namespace wyldra {

bool RawOutcome::ReportFailure(std::string_view logLine, const Ref<ClaimStatusPopup>& popup,
                               const char* message) const {
  if (!Failed()) return false;
  // Adds a colon unless the caller's line ends in a space: "Login" gives "Login: " and then the
  // reason.
  Log::Error(std::string(logLine) + (logLine.ends_with(' ') ? "" : ": ") + response.error);
  TellFailure(popup, message);
  return true;
}

void RawOutcome::TellFailure(const Ref<ClaimStatusPopup>& popup, const char* message) const {
  // Silent only when both hold: an error status from the server is shown even if offlineTold is
  // set.
  if (popup && !(offlineTold && response.IsTransportError())) popup->OpenPopUp(message ? message : FailureMessage());
}

void RawOutcome::TellRefusal(std::string_view logLine, const std::string& desc,
                             const Ref<ClaimStatusPopup>& popup) {
  Log::Error(std::string(logLine) + ": refused, " + desc);
  if (popup) popup->OpenPopUp(desc);
}

void RawOutcome::TellUnreadable(const Ref<ClaimStatusPopup>& popup) {
  if (popup) popup->OpenPopUp(kServerError);
}

void RawOutcome::LogUnreadable() const {
  // Never the text itself, which may hold tokens.
  Log::Error("A reply of " + std::to_string(response.text.size()) + " bytes is not a JSON object");
}

}  // namespace wyldra
