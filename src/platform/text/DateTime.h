#pragma once

#include <chrono>
#include <cstdint>

#include "platform/scene/Time.h"

namespace wyldra {

/// Local time minus UTC at that moment, by the TZ environment variable.
std::chrono::seconds UtcOffset(DateTime utc);
/// What the device's wall clock reads at that moment; for display only.
DateTime ToLocalTime(DateTime utc);

std::int64_t ToUnixSeconds(DateTime time);
/// Seconds beyond what a DateTime holds give the nearest moment that leaves room for arithmetic.
DateTime FromUnixSeconds(std::int64_t seconds);
/// Negative when `to` is the earlier one.
double SecondsBetween(DateTime from, DateTime to);

}  // namespace wyldra
