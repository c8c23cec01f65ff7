#pragma once

#include <atomic>
#include <filesystem>
#include <optional>

#include "server/Server.h"
#include "server/support/Client.h"

namespace wyldra::server::test {

/// Where the test program, the server program and the assets are.
std::filesystem::path BuildFolder();

/// A temporary folder with a copy of the world, a clock that stands still, and a seeded server on them.
class Sandbox {
 public:
  Sandbox();
  ~Sandbox();

  /// Starts the server, or starts it again with the same data.
  void Start();
  void Stop() { server.reset(); }
  /// A client that has not signed in, and one that has. These start the server if need be.
  Client Connect(const std::string& deviceId = "device");
  Client Guest(const std::string& deviceId = "device");

  void Skip(std::chrono::seconds time) { now = now.load() + time; }
  /// Sets one value of a world file, for the next start. A null removes it.
  void ChangeWorld(const std::string& file, const std::string& pointer, const Json& value) const;
  /// Runs statements on the started server's database.
  void Sql(const std::string& statements) const;

  const std::filesystem::path folder;
  Options options;

 private:
  /// Sunday 1 March 2026, at noon.
  std::atomic<Moment> now{std::chrono::sys_days{std::chrono::March / 1 / 2026} + std::chrono::hours{12}};
  std::optional<Server> server;
};

}  // namespace wyldra::server::test
