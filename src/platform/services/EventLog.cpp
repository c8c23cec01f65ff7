/*
 * Puts a log that does nothing in place of an absent one, so callers need no null check.
 */
#include "platform/services/EventLog.h"

#include "platform/scene/Runtime.h"

namespace wyldra {

namespace {

class NoEventLog : public EventLog {
 public:
  // Answers before returning, on the caller's own thread.
  void CheckDependencies(std::function<void(Status)> done) override { done(Status::Unavailable); }
  void EnableCollection() override {}
  void LogEvent(const std::string&, const std::optional<AnalyticsParameter>&) override {}
};

}  // namespace

EventLog& EventLog::Current() {
  EventLog* provided = Runtime::Current().Find<EventLog>();
  return provided ? *provided : Runtime::Current().Get<NoEventLog>();
}

}  // namespace wyldra
