/*
 * Reads the command line into Flags and lays those over the stored settings. RunProgram wraps a
 * whole program: it parses, hands the flags to the caller's function and turns the outcome into an
 * exit status. LoadSettings is the step that prepares the data folder, and it reports trouble by
 * throwing, which RunProgram prints when the call is made inside that function.
 */
#include "desktop/Flags.h"

#include <unistd.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <cstdlib>
#include <iostream>

#include "platform/device/Files.h"

namespace wyldra::desktop {
namespace {

void PrepareDataFolder(const std::filesystem::path& folder) {
  if (!MakePrivateFolder(folder) || access(folder.c_str(), W_OK) != 0) {
    throw std::runtime_error("cannot write to the data folder " + folder.string());
  }
  // An empty folder is the game's from now on; one that already holds files keeps the access it was given.
  std::error_code ignored;
  // If the folder can't be listed, is_empty gives false and the permissions stay as they are.
  if (std::filesystem::is_empty(folder, ignored)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
  }
}

std::string CheckedServerRoot(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    throw std::runtime_error("the server must be an http:// or https:// address");
  }
  return url;
}

}  // namespace

int RunProgram(int argc, char** argv, const std::string& description,
               const std::vector<ExtraFlag>& extraFlags, const std::function<void(const Flags&)>& run) {
  const std::string program = std::filesystem::path(argv[0]).filename();
  Flags flags;
  CLI::App parser(description, program);
  parser.add_option("--data-dir", flags.dataDir, "Where everything is kept (default: the XDG data folder)");
  parser.add_option("--server", flags.server, "The game server's root URL (default: start the bundled one)");
  parser.add_option("--culture", flags.culture,
                    "For numbers and dates, as in de-DE (default: the environment's)");
  for (const ExtraFlag& extra : extraFlags) {
    // The parser keeps references to these targets, so they must outlive the parse below.
    if (bool* const* isSet = std::get_if<bool*>(&extra.target)) {
      parser.add_flag(extra.name, **isSet, extra.help);
    } else {
      parser.add_option(extra.name, *std::get<std::string*>(extra.target), extra.help);
    }
  }

  try {
    parser.parse(argc, argv);
    // Inside the try, so that an exception from the program itself also ends as one line.
    run(flags);
  } catch (const CLI::CallForHelp&) {
    // A request for help arrives as an exception too; caught ahead of the general handler, it
    // counts as success.
    std::cout << parser.help();
  } catch (const std::exception& error) {
    std::cerr << program << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

Settings LoadSettings(const Flags& flags) {
  const auto dataDir =
      flags.dataDir.empty() ? Settings::DefaultDataDir() : std::filesystem::path(flags.dataDir);
  PrepareDataFolder(dataDir);
  Settings settings = Settings::Load(dataDir);
  if (!flags.server.empty()) settings.serverRoot = flags.server;
  if (!flags.culture.empty()) settings.culture = flags.culture;
  // Checked after the merge, so an address from the settings file is held to the same rule as one
  // from the flag. An empty one is left alone.
  if (!settings.serverRoot.empty()) settings.serverRoot = CheckedServerRoot(settings.serverRoot);
  return settings;
}

}  // namespace wyldra::desktop
