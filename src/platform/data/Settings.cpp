/*
 * Builds the settings of a run and works out the default data folder. Load layers its sources, a
 * later one overriding an earlier: the struct's defaults, a culture from the environment, then the
 * texts in settings.toml. Current instead returns the instance that the Runtime holds.
 */
#include "platform/data/Settings.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/scene/Runtime.h"

namespace wyldra {

namespace {

// Each path is a table and a key in it: game.server is the key server under [game]. Load ignores
// keys that are not listed here.
constexpr std::pair<const char*, std::string Settings::*> kKeys[] = {
    {"game.server", &Settings::serverRoot},
    {"game.culture", &Settings::culture},
    {"game.web_site", &Settings::webSite},
    {"game.privacy_page", &Settings::privacyPage},
    {"ads.rewarded_unit", &Settings::rewardedAdUnit},
    {"ads.banner_unit", &Settings::bannerAdUnit},
    {"ads.keyword", &Settings::adKeyword},
};

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

/// "de_DE.UTF-8" gives "de-DE"; empty when the environment names no culture.
std::string EnvironmentCulture() {
  // The first variable that is not empty decides, so LC_ALL=C gives no culture even when LANG is
  // de_DE.
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    std::string tag = Environment(name);
    if (tag.empty()) continue;
    tag = tag.substr(0, tag.find_first_of(".@"));
    std::ranges::replace(tag, '_', '-');
    return tag == "C" || tag == "POSIX" ? "" : tag;
  }
  return "";
}

toml::table ParseFile(const std::string& file) {
  try {
    return toml::parse_file(file);
  } catch (const toml::parse_error& error) {
    throw std::runtime_error(file + ":" + std::to_string(error.source().begin.line) + ": " +
                             std::string(error.description()));
  }
}

}  // namespace

Settings& Settings::Current() { return Runtime::Current().Get<Settings>(); }

Settings Settings::Load(const std::filesystem::path& dataDir) {
  Settings settings;
  settings.dataDir = dataDir;
  if (const std::string tag = EnvironmentCulture(); !tag.empty()) settings.culture = tag;

  const std::string file = dataDir / "settings.toml";
  if (std::error_code error; !std::filesystem::exists(file, error)) return settings;
  const toml::table table = ParseFile(file);
  for (const auto& [key, field] : kKeys) {
    const auto node = table.at_path(key);
    // An absent key keeps the value so far, while one of another type stops the load.
    if (!node) continue;
    if (!node.is_string()) throw std::runtime_error(file + ": " + key + " must be a quoted text");
    settings.*field = node.as_string()->get();
  }
  return settings;
}

std::filesystem::path Settings::DefaultDataDir() {
  const std::filesystem::path xdg = Environment("XDG_DATA_HOME");
  // The XDG standard has relative paths ignored. An unset variable gives an empty path, which is
  // not absolute either.
  return (xdg.is_absolute() ? xdg : std::filesystem::path(Environment("HOME")) / ".local/share") / "wyldra";
}

}  // namespace wyldra
