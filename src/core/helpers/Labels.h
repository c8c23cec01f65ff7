#pragma once

#include <optional>
#include <string>

#include "core/Texts.h"
#include "platform/scene/Ref.h"

namespace wyldra {

class LocalizedText;
class Text;

// These three skip a label or binding that the scene does not have.

void SetText(const Ref<Text>& label, std::string text);
/// Writes the English text and points the label's binding at the entry of that key.
void ShowLocalized(const Ref<Text>& label, const Ref<LocalizedText>& binding, const std::string& text,
                   const char* table = kGuiMain);
/// Writes a text that has no entry, and clears the binding so that an earlier entry cannot overwrite it.
void ShowPlain(const Ref<Text>& label, const Ref<LocalizedText>& binding, const std::string& text);

/// "3:59:7": whole hours, minutes and seconds without padding. Days are left out.
std::string CountdownText(double seconds);

/// A date from the server as "2026/03/01   14:00" in local time; nothing when it cannot be read.
std::optional<std::string> LocalTimeText(const std::string& serverDate);

}  // namespace wyldra
