#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/services/Notifications.h"

namespace wyldra {

struct NotificationModel {
  std::string notifyTitle;
  std::string notifyText;
  /// The name of the large icon.
  std::string notifyId;
};

/// Replaces the reminders to come back soon after its scene starts, so that only an absent player gets them.
class MobileNotification : public Component {
 public:
  /// For a player who has not finished the catch tutorial.
  std::string defaultText;
  /// For the others. Title, text and icon are drawn apart, so each must suit all the rest.
  std::vector<NotificationModel> notifyModel;

  void Notification();

  void Start() override;

 private:
  /// A position in `notifyModel`.
  int RandomNoti() const;
};

}  // namespace wyldra
