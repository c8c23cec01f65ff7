#include "desktop/services/LocalEventLog.h"

namespace wyldra {

void LocalEventLog::CheckDependencies(std::function<void(Status)> done) {
  check = std::jthread(
      [this, done = std::move(done)] { done(file.IsWritable() ? Status::Available : Status::Unavailable); });
}

void LocalEventLog::LogEvent(const std::string& name, const std::optional<AnalyticsParameter>& parameter) {
  std::map<std::string, std::string> parameters;
  if (parameter) parameters[parameter->name] = parameter->value;
  file.Queue(name, parameters);
  FlushIfCollecting();
}

void LocalEventLog::FlushIfCollecting() {
  // The check is brief, and waiting for it makes the file the same in every run.
  if (check.joinable()) check.join();
  if (collecting) file.Flush();
}

}  // namespace wyldra
