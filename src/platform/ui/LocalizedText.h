#pragma once

#include <string>

#include "platform/text/LocalizedString.h"
#include "platform/ui/Text.h"

namespace wyldra {

/// Binds a label to a string table entry: writes it when enabled, on `Refresh` and when the locale changes.
class LocalizedText : public Component {
 public:
  /// The label to write; the object's own when absent.
  Ref<Text> target;
  /// The entry and its variables.
  LocalizedString string;

  /// Points the binding at an entry and refreshes it.
  void SetEntry(std::string table, std::string key);
  /// Writes the entry in the selected language. With no entry set, the label is left alone.
  void Refresh();
  /// Forgets the entry, so that a text written straight to the label stays.
  void Clear();

  void Awake() override;
  void OnEnable() override { Refresh(); }
};

}  // namespace wyldra
