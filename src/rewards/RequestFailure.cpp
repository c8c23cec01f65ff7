#include "rewards/RequestFailure.h"

#include "core/popups/ClaimStatusPopup.h"
#include "platform/input/Input.h"

namespace wyldra {

void TellRequestFailure(const RawOutcome& outcome, std::string_view logLine, ClaimStatusPopup& popup) {
  outcome.ReportFailure(logLine);
  if (!outcome.response.IsTransportError() || Input::IsInternetReachable())
    popup.OpenPopUp(outcome.FailureMessage());
}

}  // namespace wyldra
