#pragma once

#include <string>

#include "platform/scene/Time.h"

namespace wyldra {

struct NotificationChannel {
  static constexpr int kDefaultImportance = 3;

  std::string id;
  std::string name;
  std::string description;
  int importance = kDefaultImportance;
};

struct LocalNotification {
  std::string title;
  std::string text;
  /// Names of the application's icon resources.
  std::string smallIcon;
  std::string largeIcon;
  DateTime fireTime;
};

/// The phone's local notifications. What is scheduled outlives the game. Main thread only.
class Notifications {
 public:
  /// The resources that hold the application's own icon.
  static constexpr char kSmallAppIcon[] = "app_icon_small";
  static constexpr char kLargeAppIcon[] = "app_icon_large";

  /// An absent reference in a run without the service.
  static Notifications& Current();

  virtual ~Notifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// The channel must have been registered.
  virtual void Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelAllDisplayed() = 0;
};

}  // namespace wyldra
