#pragma once

#include <functional>
#include <optional>
#include <string>

namespace wyldra {

struct AnalyticsParameter {
  std::string name;
  std::string value;
};

/// The analytics service that takes named events. Nothing in the game depends on it answering.
class EventLog {
 public:
  enum class Status { Available, Unavailable };

  /// The service of this run; one that drops everything when none was provided.
  static EventLog& Current();

  virtual ~EventLog() = default;

  /// Checks in the background that the service can work, then calls `done` on a worker thread. The service
  /// outlives that call.
  virtual void CheckDependencies(std::function<void(Status)> done) = 0;
  /// May be called from any thread.
  virtual void EnableCollection() = 0;
  virtual void LogEvent(const std::string& name, const std::optional<AnalyticsParameter>& parameter) = 0;
};

}  // namespace wyldra
