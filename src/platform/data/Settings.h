#pragma once

#include <filesystem>
#include <string>

namespace wyldra {

/// How this run is set up: these defaults, then settings.toml in the data folder, then the program's flags.
struct Settings {
  static Settings& Current();

  /// The defaults under the data folder's settings.toml, if there is one. Throws std::runtime_error, with one
  /// line for the user, when that file is malformed.
  static Settings Load(const std::filesystem::path& dataDir);
  /// "wyldra" in the XDG data folder.
  static std::filesystem::path DefaultDataDir();

  /// Empty in a run that keeps nothing.
  std::filesystem::path dataDir;
  /// Scheme and host of the game server. Empty asks the program to start the bundled one and fill this in.
  std::string serverRoot;
  /// Never from the file or a flag, and never logged.
  std::string signingKey;
  /// A tag such as "de-DE". Load takes the environment's unless the file names one.
  std::string culture = "en-US";

  std::string webSite = "https://wyldra.example";
  std::string privacyPage = "https://wyldra.example/privacy";

  std::string rewardedAdUnit = "house-rewarded";
  std::string bannerAdUnit = "house-banner";
  std::string adKeyword = "pets";
};

}  // namespace wyldra
