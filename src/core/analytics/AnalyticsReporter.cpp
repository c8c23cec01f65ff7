/*
 * Sends the game's events to the event log, each after a line in the local log. The reporting
 * methods differ only in the event's name and parameter, and use no state of the component, so
 * they can also be called on the bare reporter. Collection is enabled from Start, once the service
 * has answered that its dependencies are available.
 */
#include "core/analytics/AnalyticsReporter.h"

#include "platform/Log.h"
#include "platform/services/EventLog.h"

namespace wyldra {

namespace {

void Report(const std::string& event, const std::optional<AnalyticsParameter>& parameter) {
  Log::Info("Analytics event " + event);
  EventLog::Current().LogEvent(event, parameter);
}

}  // namespace

AnalyticsReporter& AnalyticsReporter::GetInstant() {
  // Kept for the whole run but never stored in `instants`, so a scene's own reporter takes over
  // once it wakes.
  static AnalyticsReporter bare;
  return instants ? *instants : bare;
}

void AnalyticsReporter::Start() {
  // The answer comes on the service's thread, perhaps after this component is gone.
  EventLog::Current().CheckDependencies([&service = EventLog::Current()](EventLog::Status status) {
    if (status != EventLog::Status::Available) {
      Log::Error("The event log's dependencies are unavailable");
      return;
    }
    Log::Info("Enabling data collection.");
    service.EnableCollection();
    Log::Info("Set user properties.");
  });
}

// For "Shop" the parameter is made of "Shop" and "Open: Shop".
void AnalyticsReporter::AnalyticsOpenScreen(const std::string& nameScreen) const {
  Report("OpenScreen", AnalyticsParameter{nameScreen, "Open: " + nameScreen});
}

void AnalyticsReporter::AnalyticsEventButton(const std::string& eventButton) const {
  Report("EventButton", AnalyticsParameter{eventButton, "Button: " + eventButton});
}

void AnalyticsReporter::AnalyticsWatchAds() const { Report("WatchAds", std::nullopt); }

// The parameter takes the item first and the amount second, the reverse of the arguments; both are
// strings, so the compiler would not notice a swap.
void AnalyticsReporter::AnalyticsBuyItems(const std::string& amount, const std::string& itemId) const {
  Report("BuyItems: ", AnalyticsParameter{itemId, amount});
}

void AnalyticsReporter::AnalyticsCreateNewUser(const std::string& createNewUser) const {
  Report("CreateNewUser", AnalyticsParameter{createNewUser, "New User"});
}

}  // namespace wyldra
