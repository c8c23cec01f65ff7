/*
 * Keeps the selected language, the global variables and the log of missing entries in the current
 * Runtime, while the string tables are loaded once and shared by the whole process. A lookup goes
 * from table to key to language code and ends in the key itself when a step fails. Both setters
 * raise `Changed` after storing, so listeners already read the new state.
 */
#include "platform/text/Localization.h"

#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Runtime.h"
#include "platform/text/StringTables.h"

namespace wyldra {

namespace {

struct LocalizationState {
  std::vector<Locale> locales = {
      {"en", "English (en)"},  {"fr", "French (France) (fr-FR)"},
      {"de", "German (de)"},   {"it", "Italian (Italy) (it-IT)"},
      {"es", "Spanish (es)"},  {"nl", "Dutch (nl)"},
      {"ko", "Korean (ko) 2"},
  };
  int selected = 0;
  ByName<std::string> globals;
  std::set<std::string> missing;
  Event<> changed;
};

LocalizationState& State() { return Runtime::Current().Get<LocalizationState>(); }

// Loaded by the first call, whichever method makes it; `Ready` serves to have that done early.
const StringTables& Tables() {
  static const StringTables tables = LoadStringTables(Device::AssetPath("strings"));
  return tables;
}

// Passes a null map on as a null result, so lookups can be chained and checked once at the end.
template <class T>
const T* FindIn(const ByName<T>* map, std::string_view name) {
  if (!map) return nullptr;
  const auto found = map->find(name);
  return found == map->end() ? nullptr : &found->second;
}

const ByName<std::string>* FindEntry(std::string_view table, std::string_view key) {
  return FindIn(FindIn(&Tables(), table), key);
}

}  // namespace

std::vector<Locale>& Localization::AvailableLocales() { return State().locales; }

int Localization::SelectedIndex() { return State().selected; }

void Localization::Select(int index) {
  // Selecting the current language again raises no event. The range check keeps `selected` valid
  // as an index for `Entry`, so the list of locales must not shrink below it.
  if (index < 0 || index >= std::ssize(State().locales) || index == State().selected) return;
  State().selected = index;
  Changed().Raise();
}

Routine Localization::Ready() {
  Tables();
  co_return;
}

Event<>& Localization::Changed() { return State().changed; }

// True even if the entry has no text in the selected language.
bool Localization::HasEntry(std::string_view table, std::string_view key) { return FindEntry(table, key); }

std::string Localization::Entry(std::string_view table, std::string_view key) {
  LocalizationState& state = State();
  // There is no detour through "en": an entry that lacks the selected language counts as missing
  // too.
  if (const std::string* text = FindIn(FindEntry(table, key), state.locales[state.selected].code))
    return *text;
  const std::string name = std::string(table).append("/").append(key);
  // The insertion succeeds only once per name, so repeated lookups don't flood the log.
  if (state.missing.insert(name).second) Log::Error("No translation of " + name);
  return std::string(key);
}

const std::set<std::string>& Localization::MissingKeys() { return State().missing; }

void Localization::SetGlobalVariable(std::string_view group, std::string_view name, std::string text) {
  // Stored under "group.name", the same form that `GlobalVariable` is asked for.
  State().globals[std::string(group).append(".").append(name)] = std::move(text);
  Changed().Raise();
}

std::optional<std::string> Localization::GlobalVariable(std::string_view groupDotName) {
  const std::string* text = FindIn(&State().globals, groupDotName);
  return text ? std::optional(*text) : std::nullopt;
}

}  // namespace wyldra
