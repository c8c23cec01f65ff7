#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Routine.h"
#include "platform/text/LocalizedString.h"

namespace wyldra {

struct Locale {
  std::string code;  ///< The member of a table entry that holds this language: "en", "fr", ...
  std::string name;  ///< For display; the game may rename it.
};

/// The interface language and the string tables of assets/strings/, whose keys are the English texts.
class Localization {
 public:
  /// English, French, German, Italian, Spanish, Dutch, Korean.
  static std::vector<Locale>& AvailableLocales();
  static int SelectedIndex();
  /// An index without a locale changes nothing.
  static void Select(int index);

  /// Ends once the tables are loaded.
  static Routine Ready();
  /// Raised when the language or a global variable has changed.
  static Event<>& Changed();

  static bool HasEntry(std::string_view table, std::string_view key);
  /// The entry in the selected language, variables unfilled. A missing entry reads as its key.
  static std::string Entry(std::string_view table, std::string_view key);
  /// "table/key" of every entry that was asked for in vain during this run.
  static const std::set<std::string>& MissingKeys();

  /// Sets what "{group.name}" stands for in every entry.
  static void SetGlobalVariable(std::string_view group, std::string_view name, std::string text);
  static std::optional<std::string> GlobalVariable(std::string_view groupDotName);
};

}  // namespace wyldra
