#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wyldra {

/// Starts the event log and reports the game's events to it.
class AnalyticsReporter : public Component {
 public:
  static inline Ref<AnalyticsReporter> instants;
  /// The scene's reporter, or a bare one where there is none.
  static AnalyticsReporter& GetInstant();

  void AnalyticsOpenScreen(const std::string& nameScreen) const;
  void AnalyticsEventButton(const std::string& eventButton) const;
  void AnalyticsWatchAds() const;
  void AnalyticsBuyItems(const std::string& amount, const std::string& itemId) const;
  void AnalyticsCreateNewUser(const std::string& createNewUser) const;

  void Awake() override { instants = this; }
  void Start() override;
};

}  // namespace wyldra
