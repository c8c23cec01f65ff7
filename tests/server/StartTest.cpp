/*
 * Checks what happens when the server starts: faulty world files, a taken port, old or damaged
 * databases, the signing key and the settings file. Tests prepare the sandbox's files or
 * environment first and then call Start, Guest or the loading function directly. Failures are
 * expected as a std::runtime_error whose text names the cause, matched through FailsWith. A
 * stopped server leaves its database in the data folder, so the next start finds it.
 */
#include <cstdlib>
#include <fstream>

#include "server/ServerFixture.h"
#include "server/Settings.h"
#include "server/SigningKey.h"

namespace wyldra::server::test {
namespace {

namespace fs = std::filesystem;
using ServerStart = ServerFixture;

// ThrowsMessage calls what it is given, so the code under test is passed as a lambda.
auto FailsWith(const std::string& text) {
  return testing::ThrowsMessage<std::runtime_error>(HasSubstr(text));
}

TEST_F(ServerStart, AFaultInTheWorldIsNamed) {
  // Each row holds a file, the place in it, the new value and part of the expected message. A null
  // removes the member instead of storing null.
  const std::tuple<const char*, const char*, Json, const char*> faults[] = {
      {"items.json", "/3/offer/price", -1, "items.json/3/offer/price must be a whole number"},
      {"items.json", "/2/id", 1, "items.json/2 repeats an earlier id"},
      {"items.json", "/0/name", "Hoop", "lacks the item \"Ring\""},
      {"items.json", "/0/offer", nullptr, "items.json must offer the item \"Ring\" under id 1"},
      {"items.json", "/0/id", 99, "items.json must offer the item \"Ring\" under id 1"},
      {"species.json", "/0/power", nullptr, "species.json/0 lacks \"power\""},
      {"starter.json", "/items/Cake", 1, "starter.json/items names the unknown \"Cake\""},
      {"starter.json", "/pets/0/species", "Yeti", "unknown \"Yeti\""},
      {"rules.json", "/pets/experience", Json::array(), "rules.json/pets/experience must list at least 1"},
      {"events.json", "/0/start", "soon", "events.json/0/start must be a time"}};
  for (const auto& [file, pointer, value, message] : faults) {
    // A new sandbox for each row keeps the faults from adding up, as the first one found would
    // hide the others.
    Sandbox sandbox;
    sandbox.ChangeWorld(file, pointer, value);
    EXPECT_THAT([&] { sandbox.Start(); }, FailsWith(message));
  }
}

TEST_F(ServerStart, ATakenPortIsReported) {
  const std::string url = Connect().address.rootUrl;
  // The last colon comes before the port, while the first belongs to the scheme. The sandbox's
  // server keeps running, so the port stays taken.
  options.port = std::stoi(url.substr(url.rfind(':') + 1));
  EXPECT_THAT([&] { Server second(options); }, FailsWith("cannot listen on 127.0.0.1:"));
}

TEST_F(ServerStart, AnOlderDatabaseIsBroughtUpToDate) {
  Guest().Advert(123456, "ViewAds").Data();
  // The server must let go of the database before its table is altered.
  Stop();
  // Turns the file into one of version 1, where claims have no time. Guest then starts the server
  // again, which upgrades it.
  Sql("ALTER TABLE claims DROP COLUMN claimed_at; PRAGMA user_version = 1");
  Client client = Guest();
  // Counted from the upgrade, as the old file kept no time.
  EXPECT_THAT(client.Advert(123456, "ViewAds").Refusal(), HasSubstr("already"));
  Skip(24h);
  client.Advert(123456, "ViewAds").Data();
  // A second refusal shows that payments made after the upgrade are recorded with their time.
  EXPECT_THAT(client.Advert(123456, "ViewAds").Refusal(), HasSubstr("already"));
}

TEST_F(ServerStart, ANewerOrDamagedDatabaseIsNotUsed) {
  Start();
  Sql("PRAGMA user_version = 3");
  // Start destroys the running server before it builds the new one, so after this failure none is
  // left and the file can be overwritten.
  EXPECT_THAT([&] { Start(); }, FailsWith("schema version 3"));
  std::ofstream(options.dataDir / "server.sqlite") << std::string(5000, 'x');
  EXPECT_THAT([&] { Start(); }, FailsWith("server.sqlite"));
}

TEST_F(ServerStart, TheSigningKeyIsGeneratedOnceAndEverythingStoredIsPrivate) {
  // The variable takes precedence over the stored key, so it would hide the generation tested
  // here.
  unsetenv("WYLDRA_SIGNING_KEY");
  const std::string key = LoadOrCreateSigningKey(options.dataDir);
  EXPECT_EQ(key.size(), 336);
  EXPECT_EQ(LoadOrCreateSigningKey(options.dataDir), key);
  EXPECT_NE(LoadOrCreateSigningKey(folder / "other"), key);

  // Starts the server, so the folder also holds its database when the permissions are checked.
  Guest();
  EXPECT_EQ(fs::status(options.dataDir).permissions(), fs::perms::owner_all);
  for (const auto& file : fs::directory_iterator(options.dataDir)) {
    EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
  }

  setenv("WYLDRA_SIGNING_KEY", options.signingKey.c_str(), 1);
  EXPECT_EQ(LoadOrCreateSigningKey(options.dataDir), options.signingKey);
  setenv("WYLDRA_SIGNING_KEY", "short", 1);
  EXPECT_THAT([&] { LoadOrCreateSigningKey(options.dataDir); }, FailsWith("336"));
  // The environment belongs to the whole process, so the short key would otherwise reach later
  // tests.
  unsetenv("WYLDRA_SIGNING_KEY");
}

TEST_F(ServerStart, SettingsAreReadFromTheServerTable) {
  const auto read = [&](const std::string& text) {
    fs::create_directories(options.dataDir);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // it is read.
    std::ofstream(options.dataDir / "settings.toml") << text;
    ReadSettings(options);
  };
  read("[server]\nmaintenance = true\nmaintenance_end = '2026-03-01T18:00:00Z'\nminimum_version = '1.2'\n");
  // This replaces the whole file. Without a server table the options read before must keep their
  // values.
  read("culture = 'de-DE'\n");
  EXPECT_TRUE(options.maintenance);
  EXPECT_EQ(options.maintenanceEnd, "2026-03-01T18:00:00Z");
  EXPECT_EQ(options.minimumVersion, "1.2");
  EXPECT_THAT([&] { read("[server]\nmaintenance = 'yes'"); }, FailsWith("server.maintenance must be"));
  EXPECT_THAT([&] { read("\n[server"); }, FailsWith("line 2"));
}

}  // namespace
}  // namespace wyldra::server::test
