#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace wyldra {

/// Points at one entry of a string table. The entry may hold "{name}" for one of this string's own variables
/// and "{group.name}" for a global one. Listen to Localization::Changed() to learn when Value() may differ.
class LocalizedString {
 public:
  LocalizedString() = default;
  LocalizedString(std::string table, std::string key);

  void SetReference(std::string table, std::string key);
  const std::string& Table() const { return table; }
  const std::string& Key() const { return key; }
  bool IsEmpty() const { return key.empty(); }

  /// A variable's text is inserted as it is, never searched for further variables.
  void SetVariable(const std::string& name, std::string text);
  /// A variable that is read anew each time the string is.
  void SetVariable(const std::string& name, std::function<std::string()> source);
  /// A variable that is itself a localized string.
  void SetVariable(const std::string& name, LocalizedString nested);
  /// The variable of that name when it is a localized string, else null.
  LocalizedString* FindNested(std::string_view name);

  /// The entry in the selected language with its variables filled in; empty while it points nowhere.
  std::string Value() const;

 private:
  struct Variable {
    std::function<std::string()> source;
    std::shared_ptr<LocalizedString> nested;
  };

  std::string table;
  std::string key;
  std::map<std::string, Variable, std::less<>> variables;
};

}  // namespace wyldra
