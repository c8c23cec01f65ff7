#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/services/AdService.h"

namespace wyldra {

/// What the rewarded and the banner controller share. Their handlers run on the service's thread, where the
/// component may be destroyed at any moment, so a handler never touches it.
class AdController : public Component {
 protected:
  /// Sets the service up. `whenReady` runs on the main thread, unless this component is gone by then.
  void StartService(std::function<void()> whenReady);
  /// Gives a function for any thread that hands `action` to the main thread, on the same terms.
  std::function<void()> OnMainThread(std::function<void()> action) const;

  /// Gives a function for any thread that logs a line and raises one of the hooks.
  template <class Hooks>
  static auto ReporterFor(std::shared_ptr<Hooks> hooks) {
    return [hooks](const std::string& line, Event<> Hooks::*hook) {
      Log::Info(line);
      ((*hooks).*hook).Raise();
    };
  }

  static AdRequest CreateAdRequest();
  static void LogPaidEvent(std::string_view adKind, const std::string& currency, std::int64_t value);

 private:
  std::shared_ptr<void> appStateSubscription;
};

}  // namespace wyldra
