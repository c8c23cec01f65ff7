#pragma once

#include <chrono>
#include <cstdint>

namespace wyldra {

/// A moment in UTC, or after ToLocalTime the reading of the device's wall clock.
using DateTime = std::chrono::system_clock::time_point;

/// Local time minus UTC at that moment, by the TZ environment variable.
std::chrono::seconds UtcOffset(DateTime utc);
DateTime ToLocalTime(DateTime utc);

std::int64_t ToUnixSeconds(DateTime time);
/// Seconds beyond what a DateTime holds give the nearest moment that leaves room for arithmetic.
DateTime FromUnixSeconds(std::int64_t seconds);
/// Negative when `to` is the earlier one.
double SecondsBetween(DateTime from, DateTime to);

}  // namespace wyldra
