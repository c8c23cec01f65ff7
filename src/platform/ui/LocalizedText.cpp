/*
 * Copies a string table entry into a label, and does so again when the locale changes; after
 * changing the entry's variables directly, call Refresh to show them.
 */
#include "platform/ui/LocalizedText.h"

#include "platform/text/Localization.h"

namespace wyldra {

void LocalizedText::Awake() {
  Localization::Changed().Add(this, [this] {
    if (IsLive()) Refresh();
  });
}

void LocalizedText::SetEntry(std::string table, std::string key) {
  string.SetReference(std::move(table), std::move(key));
  Refresh();
}

void LocalizedText::Refresh() {
  const Ref<Text> label = target ? target : Object().Get<Text>();
  if (label && !string.IsEmpty()) label->text = string.Value();
}

void LocalizedText::Clear() { string.SetReference({}, {}); }

}  // namespace wyldra
