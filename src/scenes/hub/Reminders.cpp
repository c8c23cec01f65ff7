/*
 * Gives the MobileNotification component a default text and three messages, each with a title, a
 * body and an icon name.
 */
#include "core/Texts.h"
#include "platform/text/Localization.h"
#include "rewards/MobileNotification.h"
#include "scenes/hub/RewardPanels.h"

namespace wyldra::scenes {

void BuildReminders(Hub& hub) {
  // The English wording is itself the key, so rewording a text here means changing its key in the
  // kGuiMain table.
  const auto text = [](const char* key) { return Localization::Entry(kGuiMain, key); };
  MobileNotification& reminders = hub.gameManager.Add<MobileNotification>();
  reminders.defaultText = text("Wild pets are waiting nearby. Come and catch one!");
  reminders.notifyModel = {
      {text("Your pets miss you!"), text("Drop by with a snack and a toy."), "paw"},
      {text("Adventure is calling!"), text("A daily gift is ready for you."), "gift"},
      {text("Time for Wyldra!"), text("Take a walk and see who turns up."), "heart"},
  };
}

}  // namespace wyldra::scenes
