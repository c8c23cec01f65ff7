/*
 * Declares the builders of the hub's rewards and reminders, which BuildMainScene calls.
 */
#pragma once

#include "scenes/hub/Hub.h"

namespace wyldra::scenes {

void BuildDailyRewards(Hub& hub);
void BuildAchievements(Hub& hub);
void BuildGiftCode(Hub& hub);
void BuildEventPopup(Hub& hub);
void BuildReminders(Hub& hub);

}  // namespace wyldra::scenes
