/*
 * Answers whether the network is reachable and, when it is not, opens the popup before returning
 * false; claimStatusPopup must therefore be set, while localizeEvent may be empty.
 */
#include "core/requests/ChecksInternet.h"

#include "core/Texts.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/input/Input.h"
#include "platform/ui/LocalizedText.h"

namespace wyldra {

bool ChecksInternet::CheckInternetConnection() {
  if (Input::IsInternetReachable()) return true;
  claimStatusPopup->OpenPopUp(
      "Connection errors. Please check the wifi network or turn the game off and on again.");
  if (localizeEvent)
    localizeEvent->SetEntry(kGuiMain, "No internet connection, please connect and try again!");
  return false;
}

}  // namespace wyldra
