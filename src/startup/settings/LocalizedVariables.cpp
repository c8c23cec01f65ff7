/*
 * Feeds values into localized strings in three ways: through a shared global variable, through
 * variables set on a given string, and by pointing a nested string at another entry.
 */
#include "startup/settings/LocalizedVariables.h"

#include <sstream>

#include "platform/math/Random.h"
#include "platform/text/Localization.h"
#include "platform/ui/LocalizedText.h"

namespace wyldra {

void InterpolatedStringUpdater::Awake() {
  // With no texts to choose from, the variable is left unset and no pick out of zero is attempted.
  if (status.empty()) return;
  Localization::SetGlobalVariable("global", "status", status.at(Random::Index(status.size())));
}

void LocalizedStringWithEvents::Awake() {
  Localization::Changed().Add(this, [this] {
    if (IsLive()) localizedText = myString.Value();
  });
}

void VariableDiamond::Supply(LocalizedString& string) {
  // The string receives a function here, not the present text, so a later change of DiamondNeed
  // shows whenever it is called.
  string.SetVariable("DiamondNeed", [self = Ref(this)] { return self->DiamondNeed; });
}

void ItemGender::Supply(LocalizedString& string) const {
  constexpr std::array kNames{"None", "Female", "Male"};
  string.SetVariable("gender", std::string(kNames[static_cast<std::size_t>(gender)]));
}

void SetLocalVariable::SetNestedStringEntry(const std::string& text) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, ',');) {
    // Empty parts are dropped before the count: "pet,,cat" still gives two, while "pet" or "a,b,c"
    // changes nothing.
    if (!part.empty()) parts.push_back(part);
  }
  if (parts.size() != 2) return;
  if (LocalizedString* nested = localizedString->string.FindNested(parts[0])) {
    nested->SetReference(nested->Table(), parts[1]);
    localizedString->Refresh();
  }
}

}  // namespace wyldra
