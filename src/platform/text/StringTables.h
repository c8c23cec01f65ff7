#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace wyldra {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// Table name, then entry key, then language code.
using StringTables = ByName<ByName<ByName<std::string>>>;

/// Merges the folder's *.json files, in the order of their names; the first text of an entry and language
/// wins, and "en" defaults to the key. Throws std::runtime_error for a file that is not a set of tables.
StringTables LoadStringTables(const std::filesystem::path& folder);

}  // namespace wyldra
