/*
 * Resolves a reference to a table entry into text, filling in its variables each time `Value` is
 * called. Nothing is cached, so a new language or a changed variable shows at the next call. The
 * setters here raise no event; whoever changes a string must read it again.
 */
#include "platform/text/LocalizedString.h"

#include <optional>

#include "platform/text/Localization.h"

namespace wyldra {

LocalizedString::LocalizedString(std::string table, std::string key)
    : table(std::move(table)), key(std::move(key)) {}

void LocalizedString::SetReference(std::string newTable, std::string newKey) {
  table = std::move(newTable);
  key = std::move(newKey);
}

void LocalizedString::SetVariable(const std::string& name, std::string text) {
  // The whole Variable is replaced, so either `source` or `nested` is set, never both; `Value`
  // relies on that.
  variables[name] = {.source = [text = std::move(text)] { return text; }};
}

void LocalizedString::SetVariable(const std::string& name, std::function<std::string()> source) {
  variables[name] = {.source = std::move(source)};
}

void LocalizedString::SetVariable(const std::string& name, LocalizedString nested) {
  // Copies of this string share the nested one, so a change through `FindNested` shows in all of
  // them.
  variables[name] = {.nested = std::make_shared<LocalizedString>(std::move(nested))};
}

LocalizedString* LocalizedString::FindNested(std::string_view name) {
  const auto found = variables.find(name);
  return found == variables.end() ? nullptr : found->second.nested.get();
}

std::string LocalizedString::Value() const {
  if (IsEmpty()) return "";
  const auto resolve = [this](std::string_view name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    // The string's own variable hides a global one of the same name.
    if (found == variables.end()) return Localization::GlobalVariable(name);
    return found->second.nested ? found->second.nested->Value() : found->second.source();
  };

  std::string text = Localization::Entry(table, key);
  for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
    const std::size_t close = text.find('}', open);
    if (close == text.npos) break;
    if (const auto value = resolve(text.substr(open + 1, close - open - 1))) {
      text.replace(open, close - open + 1, *value);
      // Continues behind the inserted text, so braces in it stay as they are: "Hi {n}!" with "Bo"
      // goes on at index 5, the "!".
      open += value->size();
    } else {
      // An unknown name stays visible with its braces. Moving one character on also finds a brace
      // inside it, as in "{a{b}".
      ++open;
    }
  }
  return text;
}

}  // namespace wyldra
