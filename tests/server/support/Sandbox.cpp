/*
 * Gives each test its own server, world files, database and clock in a temporary folder. Connect
 * starts the server when none is running, so options and ChangeWorld take effect if set before
 * that, and Start replaces a running server on the same data.
 */
#include "server/support/Sandbox.h"

#include <sqlite3.h>

#include <fstream>

namespace wyldra::server::test {
namespace {

namespace fs = std::filesystem;

fs::path MakeTemporaryFolder() {
  // mkdtemp writes the final name over the X's, so it needs a string that can be changed.
  std::string path = fs::temp_directory_path() / "wyldra-server-XXXXXX";
  if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("cannot create " + path);
  return path;
}

}  // namespace

// Found from the running program, so tests work from any current directory.
fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

Sandbox::Sandbox()
    : folder(MakeTemporaryFolder()),
      options{.dataDir = folder / "data",
              .worldDir = folder / "world",
              .signingKey = std::string(336, 'k'),
              .clock = [this] { return now.load(); },
              .seed = 1} {
  // A copy, so ChangeWorld does not touch the built assets.
  fs::copy(BuildFolder() / "assets/server", options.worldDir, fs::copy_options::recursive);
}

Sandbox::~Sandbox() {
  // The server must stop before its files are removed.
  Stop();
  fs::remove_all(folder);
}

void Sandbox::Start() { server.emplace(options); }

Client Sandbox::Connect(const std::string& deviceId) {
  if (!server) Start();
  return Client({server->RootUrl(), options.signingKey, options.clock}, deviceId);
}

Client Sandbox::Guest(const std::string& deviceId) {
  Client client = Connect(deviceId);
  client.SignIn();
  return client;
}

void Sandbox::ChangeWorld(const std::string& file, const std::string& pointer, const Json& value) const {
  Json content = Json::parse(std::ifstream(options.worldDir / file));
  const Json::json_pointer place(pointer);
  if (value.is_null()) {
    // Erasing by name works for members of objects, not for entries of arrays.
    content[place.parent_pointer()].erase(place.back());
  } else {
    content[place] = value;
  }
  std::ofstream(options.worldDir / file) << content;
}

void Sandbox::Sql(const std::string& statements) const {
  sqlite3* opened = nullptr;
  sqlite3_open((options.dataDir / "server.sqlite").c_str(), &opened);
  // Owns the handle before anything can throw, so it is closed after the error text has been
  // copied.
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
  if (sqlite3_exec(opened, statements.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(opened));
  }
}

}  // namespace wyldra::server::test
