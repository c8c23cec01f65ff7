#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace wyldra::server {

/// A UTC moment. The server counts whole seconds.
using Time = std::chrono::sys_seconds;

/// `pattern` as strftime takes it.
std::string FormatTime(Time time, const char* pattern);

/// "2026-03-01T12:00:00Z"
std::string IsoTime(Time time);
std::optional<Time> ParseIsoTime(const std::string& text);

}  // namespace wyldra::server
