/*
 * Builds the maintenance and update notices, both on the notice layer, and gives their components
 * on the game manager the popups to work with. The StartGameRepository is linked to the update
 * notice alone.
 */
#include "core/scenery/OpenURL.h"
#include "platform/data/Settings.h"
#include "scenes/hub/AccountPanels.h"
#include "startup/report/CheckUpdateVersion.h"
#include "startup/report/StartGameRepository.h"
#include "startup/report/maintenancePopUp.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

void BuildMaintenanceNotice(Hub& hub) {
  const Popup popup = MakePopup(hub.canvas, "MaintainPopUp", "Maintenance", Layer::Notice, Tone::Orange);
  popup.Prize("wrench", 300);
  popup.Message("We are tidying up the meadow. Please come back later!", 150);

  auto& notice = hub.gameManager.Add<maintenancePopUp>();
  // The backdrop is handed over as well as the frame, so the component can reach both.
  notice.maintainBackground = popup.backdrop;
  notice.maintainPopUp = popup.frame;
  notice.maintainText = Label(popup.body, High(90), kHeading);
}

CheckUpdateVersion& BuildUpdateNotice(Hub& hub) {
  const Popup popup = MakePopup(hub.canvas, "PopupUpdate", "New version", Layer::Notice);
  popup.Prize("update", 300);
  popup.Message("Please update Wyldra to keep playing.", 150);
  auto& link = hub.gameManager.Add<OpenURL>();
  // Both platforms get the same address, read from the settings while the scene is built.
  link.urlAndroi = link.urlIOS = Settings::Current().webSite;
  popup.Action("ClickOpenURL", "Update").onClick.Add(link, &OpenURL::ClickOpenURL);

  auto& notice = hub.gameManager.Add<CheckUpdateVersion>();
  notice.popupUpdate = popup.frame;
  return notice;
}

}  // namespace

void BuildServerNotices(Hub& hub) {
  // The right side of an assignment is evaluated first, so the update notice exists before the
  // repository is added.
  hub.gameManager.Add<StartGameRepository>().checkUpdateVersion = BuildUpdateNotice(hub);
  BuildMaintenanceNotice(hub);
}

}  // namespace wyldra::scenes
