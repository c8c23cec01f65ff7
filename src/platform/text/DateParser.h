#pragma once

#include <optional>
#include <string_view>

#include "platform/text/DateTime.h"

namespace wyldra {

enum class DateOrder { MonthFirst, DayFirst, YearFirst };

/// Reads three numbers in that order (a leading four-digit year overrides it), then optionally a time with
/// fraction, AM or PM and a zone. Needs no runtime; game code calls Culture::ParseDate.
std::optional<DateTime> ParseNumericDate(std::string_view text, DateOrder order);

}  // namespace wyldra
