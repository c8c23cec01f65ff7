/*
 * Exercises what the game keeps on disk: preferences, the device identifier and the settings file,
 * in a temporary folder. Restart stands for leaving and reopening the game, so whatever a test
 * reads afterwards must have come from the disk. Other tests damage the file, delete the folder or
 * kill a process in the middle of a save, and check what the next start finds.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/data/PreferenceStore.h"
#include "platform/data/Preferences.h"
#include "platform/data/Settings.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/scene/Runtime.h"
#include "support/TempFolder.h"

namespace wyldra {
namespace {

namespace fs = std::filesystem;

class StorageTest : public testing::Test {
 protected:
  // emplace destroys the old runtime before it builds the new one, so the old store is gone when
  // the new one opens the same file.
  void Restart() {
    runtime.emplace();
    runtime->Provide<Settings>(Settings::Load(folder));
    runtime->Provide<PreferenceStore>(file);
  }

  test::TempFolder temp;
  const fs::path folder = temp.path / "data";
  const fs::path file = folder / "preferences.json";
  // Declared last and so destroyed first, while the paths above still exist.
  std::optional<Runtime> runtime;
};

TEST_F(StorageTest, TheLastSavedValuesSurviveARestartInAPrivateFile) {
  Restart();
  Preferences::SetFloat("volume", 0.3f);
  Preferences::SetString("name", "\"별\"\n");
  // Saves follow each other without a pause; a late write of an older value would show as a count
  // below 500.
  for (int step = 1; step <= 500; ++step) {
    Preferences::SetInt("steps", step);
    Preferences::Save();
  }
  Restart();
  EXPECT_EQ(Preferences::GetInt("steps"), 500);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
  EXPECT_EQ(Preferences::GetString("name"), "\"별\"\n");
  // The key holds a string, so asking for an integer gives the caller's fallback.
  EXPECT_EQ(Preferences::GetInt("name", 4), 4);
  EXPECT_FALSE(Preferences::HasKey("other"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  // The store itself is the folder's one entry: saving leaves no temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(StorageTest, AKillWhileSavingLeavesAWholeStore) {
  // Large, so that the writer spends most of its time with a file half written.
  const std::string ballast(1 << 18, 'x');
  for (int round = 0; round < 10; ++round) {
    fs::remove_all(folder);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      PreferenceStore store(file);
      // The child has no way out of this loop, so it cannot return into the test framework and run
      // the remaining tests a second time.
      for (int count = 1;; ++count) {
        store.values = {{"ballast", ballast}, {"first", count}, {"second", count}};
        store.Save();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    }
    while (!fs::exists(file) && waitpid(game, nullptr, WNOHANG) == 0) std::this_thread::yield();
    // The wait grows from 0 to 9 ms, so that the kill lands at different moments of a save.
    std::this_thread::sleep_for(std::chrono::milliseconds(round));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    PreferenceStore store(file);
    ASSERT_EQ(store.values.size(), 3u) << "round " << round;
    // Both counts were set together, so a difference would mean a mix of two saves.
    EXPECT_EQ(store.values["first"], store.values["second"]);
  }
}

TEST_F(StorageTest, EachDamagedFileIsSetAside) {
  // The first text is cut off in the middle; the second is valid JSON but not an object.
  for (const char* damage : {R"({"integers":{"st)", "[]"}) {
    ASSERT_TRUE(WriteFile(file, damage));
    Restart();
    EXPECT_FALSE(Preferences::HasKey("steps"));
    Preferences::SetInt("steps", 1);
    // Ends the runtime before the next round puts a damaged file in the same place.
    runtime.reset();
  }
  EXPECT_EQ(ReadFile(folder / "preferences.json.damaged"), R"({"integers":{"st)");
  // The second damaged file gets a number, so it does not overwrite the first.
  EXPECT_EQ(ReadFile(folder / "preferences.json.damaged2"), "[]");
}

TEST_F(StorageTest, TheDeviceIdentifierBelongsToTheDataFolder) {
  Restart();
  const std::string first = Device::UniqueIdentifier();
  Restart();
  EXPECT_EQ(Device::UniqueIdentifier(), first);
  fs::remove_all(folder);
  Restart();
  EXPECT_NE(Device::UniqueIdentifier(), first);
}

TEST_F(StorageTest, TheSettingsFileOverridesDefaultsOrFailsInOneLine) {
  ASSERT_TRUE(WriteFile(folder / "settings.toml", "[game]\nserver = 'http://h:1'\nculture = 'ko-KR'\n"));
  const Settings settings = Settings::Load(folder);
  EXPECT_EQ(settings.serverRoot, "http://h:1");
  EXPECT_EQ(settings.culture, "ko-KR");
  EXPECT_EQ(settings.adKeyword, Settings().adKeyword);

  // The first text breaks the syntax; the second parses but gives a number where text belongs.
  for (const char* malformed : {"[game", "[ads]\nkeyword = 3"}) {
    ASSERT_TRUE(WriteFile(folder / "settings.toml", malformed));
    // The expression has to match the whole message, and neither part admits a line break, so a
    // message of several lines fails.
    EXPECT_THAT([&] { Settings::Load(folder); }, testing::ThrowsMessage<std::runtime_error>(
                                                     testing::MatchesRegex("[^\n]*settings.toml:[^\n]*")));
  }
}

}  // namespace
}  // namespace wyldra
