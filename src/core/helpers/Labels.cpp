/*
 * Fills labels, with or without a localized binding, and turns durations and server dates into
 * text for them.
 */
#include "core/helpers/Labels.h"

#include <algorithm>
#include <chrono>

#include "platform/text/Culture.h"
#include "platform/text/DateTime.h"
#include "platform/ui/LocalizedText.h"

namespace wyldra {

void SetText(const Ref<Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

void ShowLocalized(const Ref<Text>& label, const Ref<LocalizedText>& binding, const std::string& text,
                   const char* table) {
  // The English text goes in first, so that a label without a binding still says something.
  SetText(label, text);
  if (binding) binding->SetEntry(table, text);
}

void ShowPlain(const Ref<Text>& label, const Ref<LocalizedText>& binding, const std::string& text) {
  if (binding) binding->Clear();
  SetText(label, text);
}

std::string CountdownText(double seconds) {
  // Fractions are cut off and a negative time counts as 0. 100000.9 seconds become 100000, less
  // one day 13600, which reads "3:46:40".
  const std::chrono::seconds whole(static_cast<std::int64_t>(std::max(seconds, 0.0)));
  const std::chrono::hh_mm_ss left(whole % std::chrono::days(1));
  return std::to_string(left.hours().count()) + ":" + std::to_string(left.minutes().count()) + ":" +
         std::to_string(left.seconds().count());
}

std::optional<std::string> LocalTimeText(const std::string& serverDate) {
  // The server's date is taken as UTC before it is converted.
  const std::optional<DateTime> utc = Culture::ParseDate(serverDate);
  if (!utc) return std::nullopt;
  return Culture::Date(ToLocalTime(*utc), "yyyy/MM/dd   HH:mm");
}

}  // namespace wyldra
