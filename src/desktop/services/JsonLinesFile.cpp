/*
 * Turns events into JSON lines held in memory, and appends them to the file in a single write when
 * flushed.
 */
#include "desktop/services/JsonLinesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "platform/data/Json.h"
#include "platform/text/Culture.h"

namespace wyldra {

void JsonLinesFile::Queue(const std::string& event, const std::map<std::string, std::string>& parameters) {
  JsonValue::Object line;
  json::WriteMember(line, "time", Culture::Date(Clock::UtcNow(), "yyyy-MM-ddTHH:mm:ssZ"));
  json::WriteMember(line, "event", event);
  JsonValue::Object members;
  for (const auto& [name, value] : parameters) json::WriteMember(members, name, value);
  line.emplace_back("parameters", JsonValue{std::move(members)});
  queued += JsonValue{std::move(line)}.Write() + "\n";
}

void JsonLinesFile::Flush() { Append(std::exchange(queued, "")); }

bool JsonLinesFile::Append(const std::string& lines) const {
  const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return false;
  // A short write counts as a failure. For the empty string of IsWritable both sides are 0, so
  // success only needs the file to open, and nothing is added.
  const bool written = write(descriptor, lines.data(), lines.size()) == std::ssize(lines);
  close(descriptor);
  return written;
}

}  // namespace wyldra
