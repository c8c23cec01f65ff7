#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace wyldra {

/// Where the analytics stand-ins keep their events: one JSON object a line, in a file private to the user.
class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::filesystem::path file) : file(std::move(file)) {}

  /// Queues {"time", "event", "parameters"}.
  void Queue(const std::string& event, const std::map<std::string, std::string>& parameters);
  /// Appends what is queued. Lines that cannot be written are dropped.
  void Flush();
  /// Makes the file if need be. Safe from any thread.
  bool IsWritable() const { return Append(""); }

 private:
  bool Append(const std::string& lines) const;

  const std::filesystem::path file;
  std::string queued;
};

}  // namespace wyldra
