#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Routine.h"

namespace wyldra {

/// The analytics service that learns which scenes are played. Main thread only.
class SceneAnalytics {
 public:
  using Parameters = std::map<std::string, std::string>;

  /// The service of this run; one that drops everything when none was provided.
  static SceneAnalytics& Current();

  virtual ~SceneAnalytics() = default;

  /// Ends when the service is ready.
  virtual Routine Initialise() = 0;
  /// The consents that the player would have to give; nothing when the check fails.
  virtual Task<std::optional<std::vector<std::string>>> CheckForRequiredConsents() = 0;
  /// Queues an event.
  virtual void CustomData(const std::string& name, const Parameters& parameters) = 0;
  /// Sends the queued events at once.
  virtual void Flush() = 0;
};

}  // namespace wyldra
