#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "platform/data/JsonMembers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/System.h"
#include "platform/services/Notifications.h"

namespace wyldra::desktop {

/// Stands in for the notification service with a file of one JSON object a line. What falls due, while the
/// game runs or since it last did, shows for a while at the top of the screen.
class StoredNotifications : public Notifications, public System {
 public:
  /// Lines that cannot be read are dropped.
  explicit StoredNotifications(std::filesystem::path path);

  void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
  void Schedule(const LocalNotification& notification, const std::string& channelId) override;
  void CancelAllScheduled() override;
  void CancelAllDisplayed() override { Destroy(displayed); }

  void BeginFrame() override;
  void EndFrame() override;

 private:
  struct Entry {
    std::string channel, channelName, title, text, smallIcon, largeIcon;
    double fireTime = 0;  ///< In seconds since 1970.

    JSON_MEMBERS(channel, channelName, title, text, smallIcon, largeIcon, fireTime)
  };

  void Display(const Entry& entry);

  const std::filesystem::path file;
  std::map<std::string, NotificationChannel> channels;
  std::vector<Entry> schedule;
  bool unsaved = false;
  Ref<GameObject> displayed;
};

}  // namespace wyldra::desktop
