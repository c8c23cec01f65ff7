/*
 * Overwrites three of the server's options with values from an optional TOML file, and turns
 * mistakes in it into one-line errors.
 */
#include "server/Settings.h"

#include <toml++/toml.h>

#include <stdexcept>

namespace wyldra::server {
namespace {

template <class Value>
void Read(const toml::table& settings, const std::string& key, const char* expected, Value& target) {
  const auto node = settings["server"][key];
  if (!node) return;
  // Converts nothing: `maintenance = 1` is an error, not true.
  const auto value = node.value_exact<Value>();
  if (!value) throw std::runtime_error("settings.toml: server." + key + " must be " + expected);
  target = *value;
}

}  // namespace

void ReadSettings(Options& options) {
  const std::filesystem::path path = options.dataDir / "settings.toml";
  // With an error code this check does not throw, and a failed one counts as a missing file.
  if (std::error_code error; !std::filesystem::exists(path, error)) return;
  try {
    const toml::table settings = toml::parse_file(path.string());
    // Keys are applied one by one, so those before a bad one have already changed the options.
    Read(settings, "maintenance", "true or false", options.maintenance);
    Read(settings, "maintenance_end", "a quoted text", options.maintenanceEnd);
    Read(settings, "minimum_version", "a quoted text", options.minimumVersion);
  } catch (const toml::parse_error& error) {
    throw std::runtime_error("settings.toml, line " + std::to_string(error.source().begin.line) + ": " +
                             std::string(error.description()));
  }
}

}  // namespace wyldra::server
