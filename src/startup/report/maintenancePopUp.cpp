/*
 * Watches the start-game report each frame and, once it says that the server is in maintenance,
 * queues the notice for its turn among the popups.
 */
#include "startup/report/maintenancePopUp.h"

#include "core/helpers/Labels.h"
#include "core/helpers/Motion.h"
#include "core/popups/PopupTurns.h"
#include "platform/ui/Text.h"
#include "startup/report/StartGameRepository.h"

namespace wyldra {

void maintenancePopUp::Start() {
  maintainBackground->SetActive(false);
  Motion::Hide(maintainPopUp);
}

void maintenancePopUp::Update() {
  if (!canShow || !StartGameRepository::Instance->response.data.isMaintaining) return;
  PopupTurns::OpenWhenFree(*this, [this] { OpenMaintain(); });
  // Cleared once the turn is asked for, so later frames do not queue the notice again.
  canShow = false;
}

void maintenancePopUp::OpenMaintain() {
  maintainBackground->SetActive(true);
  Motion::Open(maintainPopUp);
  if (const auto end = LocalTimeText(StartGameRepository::Instance->response.data.maintainTime)) {
    maintainText->text = *end;
  }
}

}  // namespace wyldra
