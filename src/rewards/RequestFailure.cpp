/*
 * Writes a failed request to the log, then tells the player through the popup.
 */
#include "rewards/RequestFailure.h"

#include "core/popups/ClaimStatusPopup.h"

namespace wyldra {

void TellRequestFailure(const RawOutcome& outcome, std::string_view logLine, ClaimStatusPopup& popup) {
  outcome.ReportFailure(logLine);
  outcome.TellFailure(popup);
}

}  // namespace wyldra
