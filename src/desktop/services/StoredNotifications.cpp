/*
 * Keeps scheduled notifications in memory, mirrors them in a file and shows them as cards when
 * their time comes. The constructor loads the file, BeginFrame shows what is due and removes it,
 * and EndFrame saves if anything changed. Changes only set a flag, so several in one frame cost
 * one write.
 */
#include "desktop/services/StoredNotifications.h"

#include <sstream>

#include "desktop/phone/Overlays.h"
#include "platform/Log.h"
#include "platform/data/Json.h"
#include "platform/device/Files.h"
#include "platform/text/DateTime.h"
#include "scenes/kit/Kit.h"

namespace wyldra::desktop {
using namespace kit;
namespace {

constexpr float kDisplaySeconds = 6;

std::string IconOf(const std::string& resource) {
  return resource == Notifications::kSmallAppIcon || resource == Notifications::kLargeAppIcon ? "app"
                                                                                              : resource;
}

}  // namespace

StoredNotifications::StoredNotifications(std::filesystem::path path) : file(std::move(path)) {
  std::istringstream lines(ReadFile(file).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (std::optional<Entry> entry = json::Read<Entry>(line)) schedule.push_back(std::move(*entry));
  }
}

// The channel must have been registered before. Its name is copied into the entry, so an entry
// loaded in a later run can be shown before its channel is registered again.
void StoredNotifications::Schedule(const LocalNotification& notification, const std::string& channelId) {
  const auto channel = channels.find(channelId);
  if (channel == channels.end()) return Log::Error("No notification channel " + channelId);
  schedule.push_back({channelId, channel->second.name, notification.title, notification.text,
                      notification.smallIcon, notification.largeIcon,
                      static_cast<double>(ToUnixSeconds(notification.fireTime))});
  unsaved = true;
}

void StoredNotifications::CancelAllScheduled() {
  schedule.clear();
  unsaved = true;
}

void StoredNotifications::BeginFrame() {
  const auto isDue = [now = static_cast<double>(ToUnixSeconds(Clock::UtcNow()))](const Entry& entry) {
    return entry.fireTime <= now;
  };
  // Of several that are due, the one scheduled last stands for them all.
  const auto due = std::find_if(schedule.rbegin(), schedule.rend(), isDue);
  if (due == schedule.rend()) return;
  // This must come before the erase, since `due` points into the schedule. With fire times of 10,
  // 30 and 20 scheduled in that order and the time at 25, the entry for 20 shows, the one for 10
  // goes unseen and only 30 stays.
  Display(*due);
  std::erase_if(schedule, isDue);
  unsaved = true;
}

void StoredNotifications::EndFrame() {
  if (!std::exchange(unsaved, false)) return;
  std::string lines;
  for (const Entry& entry : schedule) lines += json::Write(entry) + "\n";
  if (!WriteFile(file, lines)) Log::Error("Cannot write " + file.string());
}

void StoredNotifications::Display(const Entry& entry) {
  constexpr float kLargeIcon = 170;
  CancelAllDisplayed();
  displayed = CreateOverlay("Notification", OverlayLayer::Notice);
  // The card goes after six seconds, unless a newer notification or CancelAllDisplayed removes it
  // first.
  Destroy(displayed, kDisplaySeconds);

  GameObject& card = Tile(displayed, TopBand(270, kGap, kGap), kInk).Object();
  Tile(card, Fill(4), kWhite);
  Icon(card, IconOf(entry.largeIcon), At(Alignment::Right, Vec2(kLargeIcon), {kMargin, 0}));
  GameObject& words = Column(card, Fill(kMargin, kGap, kLargeIcon + 2 * kMargin, kGap), 6);
  GameObject& sender = Group(words, "Sender", High(52));
  Icon(sender, IconOf(entry.smallIcon), At(Alignment::Left, {52, 52}));
  // The inset of 68 clears the icon, which is 52 wide, and leaves a gap of 16.
  Label(sender, Fill(68, 0, 0, 0), kNote.Left()).text = entry.channelName;
  Label(words, High(64), kBody.Sized(46).Left()).text = entry.title;
  Label(words, High(96), kSmall.Aligned(Alignment::TopLeft)).text = entry.text;
}

}  // namespace wyldra::desktop
