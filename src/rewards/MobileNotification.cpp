/*
 * Ten seconds after the start, clears the displayed and scheduled notifications and schedules a
 * new set, one for each entry of kHoursAhead. The stored tutorial value picks channel and wording:
 * 1 draws from notifyModel, while -1 and 0 use the default text.
 */
#include "rewards/MobileNotification.h"

#include "core/player/GamePlayerPrefs.h"
#include "platform/math/Random.h"

namespace wyldra {
namespace {

constexpr float kDelaySeconds = 10;
constexpr int kHoursAhead[] = {24, 72, 120, 168, 216};
constexpr char kGenericChannel[] = "channel_id_1";
constexpr char kVariedChannel[] = "channel_id_2";

}  // namespace

void MobileNotification::Start() { Invoke(&MobileNotification::Notification, kDelaySeconds); }

void MobileNotification::Notification() {
  const int tutorial = GamePlayerPrefs::getInstant().GetToturialCatchPet();
  // Other values leave the existing notifications as they are, since this comes before the
  // cancelling.
  if (tutorial < -1 || tutorial > 1) return;
  const bool varied = tutorial == 1;
  const char* channel = varied ? kVariedChannel : kGenericChannel;

  Notifications& service = Notifications::Current();
  service.CancelAllDisplayed();
  service.RegisterChannel({.id = channel, .name = "Wyldra!!", .description = "Generic Notification"});
  service.CancelAllScheduled();
  // The old schedule is gone by now, so an empty list leaves no reminders. The check also
  // guarantees RandomNoti a non-empty list to draw from.
  if (varied && notifyModel.empty()) return;

  for (const int hours : kHoursAhead) {
    service.Schedule({.title = varied ? notifyModel[RandomNoti()].notifyTitle : "Wyldra Notification!!!",
                      .text = varied ? notifyModel[RandomNoti()].notifyText : defaultText,
                      .smallIcon = Notifications::kSmallAppIcon,
                      .largeIcon = varied ? notifyModel[RandomNoti()].notifyId : Notifications::kLargeAppIcon,
                      .fireTime = Clock::UtcNow() + std::chrono::hours(hours)},
                     channel);
  }
}

int MobileNotification::RandomNoti() const { return Random::Index(notifyModel.size()); }

}  // namespace wyldra
