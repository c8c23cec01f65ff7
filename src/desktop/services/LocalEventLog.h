#pragma once

#include <atomic>
#include <thread>

#include "desktop/services/JsonLinesFile.h"
#include "platform/services/EventLog.h"

namespace wyldra {

/// Stands in for the event log with a local file. Events wait in memory until collection is enabled.
class LocalEventLog : public EventLog {
 public:
  explicit LocalEventLog(std::filesystem::path path) : file(std::move(path)) {}
  ~LocalEventLog() override { FlushIfCollecting(); }

  void CheckDependencies(std::function<void(Status)> done) override;
  void EnableCollection() override { collecting = true; }
  void LogEvent(const std::string& name, const std::optional<AnalyticsParameter>& parameter) override;

 private:
  void FlushIfCollecting();

  JsonLinesFile file;
  std::atomic<bool> collecting = false;
  std::jthread check;
};

}  // namespace wyldra
