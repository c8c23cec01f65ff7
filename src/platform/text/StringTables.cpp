/*
 * Reads the JSON files of one folder into a single set of tables, nested as table, key and
 * language. An exception from any file discards the whole result.
 */
#include "platform/text/StringTables.h"

#include <set>
#include <stdexcept>

#include "platform/data/JsonValue.h"
#include "platform/device/Files.h"

namespace wyldra {

namespace {

void MergeFile(const std::filesystem::path& file, StringTables& tables) {
  // The explicit return type yields a reference into the document instead of a copy; `document`
  // must therefore outlive the loops.
  const auto expect = [&file](const auto* value) -> decltype(*value) {
    if (!value) throw std::runtime_error(file.string() + " is not a set of string tables");
    return *value;
  };
  const JsonValue document = JsonValue::Parse(ReadFile(file).value_or("")).value_or(JsonValue());
  for (const auto& [table, entries] : expect(document.As<JsonValue::Object>())) {
    for (const auto& [key, languages] : expect(entries.As<JsonValue::Object>())) {
      auto& entry = tables[table][key];
      for (const auto& [code, text] : expect(languages.As<JsonValue::Object>())) {
        entry.try_emplace(code, expect(text.As<std::string>()));
      }
      // Comes after the file's own languages, so that an explicit "en" beats the key. Once set,
      // the default also stands against later files.
      entry.try_emplace("en", key);
    }
  }
}

}  // namespace

StringTables LoadStringTables(const std::filesystem::path& folder) {
  // A directory is listed in no particular order; the sorted set makes it certain which file's
  // text wins.
  std::set<std::filesystem::path> files;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() == ".json") files.insert(file.path());
  }
  StringTables tables;
  for (const auto& file : files) MergeFile(file, tables);
  return tables;
}

}  // namespace wyldra
