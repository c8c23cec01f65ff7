#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace wyldra::server {

struct Options {
  /// Holds `server.sqlite`. Created, private to the user, when it is missing.
  std::filesystem::path dataDir;
  /// The world's JSON files and pictures: `assets/server`.
  std::filesystem::path worldDir;
  std::string host = "127.0.0.1";
  /// 0 takes a free port.
  int port = 0;
  std::string signingKey;
  /// Empty for the real clock. Called from the server's threads.
  std::function<std::chrono::system_clock::time_point()> clock;
  /// Fixes the game's chance, never the tokens. What a player draws then depends on that player's own
  /// earlier draws of the same kind, not on the order in which concurrent requests arrive.
  std::optional<std::uint64_t> seed;
  bool maintenance = false;
  /// The end of the maintenance as players are told it, such as "2026-03-01T18:00:00Z".
  std::string maintenanceEnd;
  /// Older clients are told to update. Empty accepts every version.
  std::string minimumVersion;
};

/// The game server, answering on threads of its own for as long as the object lives.
class Server {
 public:
  /// Listens on return. Throws std::runtime_error with one clear line when it cannot.
  explicit Server(Options options);
  /// Stops promptly, even with kept-alive connections open.
  ~Server();

  /// "http://127.0.0.1:PORT"
  std::string RootUrl() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace wyldra::server
