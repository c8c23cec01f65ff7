/*
 * Starts the game server from the command line and runs it until SIGINT or SIGTERM. main fills one
 * Options step by step, from the flags, the settings and the signing key, then moves it into
 * ServeUntilSignalled, where the Server lives until the signal. A std::exception on the way ends
 * in main's handler as a message on stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "server/Server.h"
#include "server/Settings.h"
#include "server/SigningKey.h"
#include "server/common/Text.h"

namespace {

namespace fs = std::filesystem;
using namespace wyldra::server;

// A relative XDG_DATA_HOME is passed over like an unset or empty one. Without HOME the path starts
// at the working directory.
fs::path DefaultDataDir() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
    return fs::path(data) / "wyldra";
  }
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".local/share/wyldra";
}

// The last colon splits, so "[::1]:8750" gives the host ::1 and the port 8750. ":9000" sets the
// port alone and keeps the host already in options.
void ReadAddress(std::string_view address, Options& options) {
  const std::size_t colon = address.rfind(':');
  const auto port = ParseNumber<std::uint16_t>(address.substr(colon + 1));
  if (colon == std::string_view::npos || !port) {
    throw std::runtime_error("--listen takes HOST:PORT, not " + std::string(address));
  }
  std::string_view host = address.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  if (!host.empty()) options.host = host;
  options.port = *port;
}

void ServeUntilSignalled(Options options) {
  // Blocked before the server's threads exist, so that they inherit the mask and only sigwait sees these.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const Server server(std::move(options));
  std::cout << "Listening on " << server.RootUrl() << std::endl;
  int received = 0;
  // Returning from here destroys the server, so it is gone before main reports success.
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
  std::string dataDir = DefaultDataDir();
  std::string address = "127.0.0.1:8750";
  CLI::App flags("The Wyldra game server", "wyldra-server");
  flags.add_option("--data-dir", dataDir, "Folder of the database, the signing key and settings.toml")
      ->type_name("DIR")
      ->capture_default_str();
  flags.add_option("--listen", address, "Where to listen; port 0 takes a free one")
      ->type_name("HOST:PORT")
      ->capture_default_str();
  CLI11_PARSE(flags, argc, argv);

  Options options{.dataDir = fs::absolute(dataDir),
                  .worldDir = fs::read_symlink("/proc/self/exe").parent_path() / "assets/server"};
  ReadAddress(address, options);
  ReadSettings(options);
  options.signingKey = LoadOrCreateSigningKey(options.dataDir);
  ServeUntilSignalled(std::move(options));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "wyldra-server: " << error.what() << '\n';
  return EXIT_FAILURE;
}
