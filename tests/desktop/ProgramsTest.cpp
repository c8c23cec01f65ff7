/*
 * Runs the built programs as child processes in a temporary folder and checks their exit status,
 * output and errors. ProgramsTest::Run feeds the input from a file and leaves the output in files
 * that Read returns. The last test needs no process and calls LoadSettings directly.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "desktop/Flags.h"
#include "platform/device/Files.h"
#include "support/TempFolder.h"

namespace wyldra::test {
namespace {

using testing::HasSubstr;

class ProgramsTest : public testing::Test {
 protected:
  /// Runs a program of the build with no display, and gives its exit status.
  int Run(const std::string& commandLine, const std::string& input = "") {
    // The temporary stream closes at the end of the statement, so the input is on disk before the
    // program starts.
    std::ofstream(folder.path / "in") << input;
    // The programs are expected beside the test's own executable, which Linux names through
    // /proc/self/exe.
    const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The XDG folders point into the temporary folder, so nothing touches the user's own data. A
    // program that hangs is stopped after 60 seconds and then gives a status other than 0 or 1.
    const std::string command = "cd '" + folder.path.string() +
                                "' && XDG_RUNTIME_DIR=$PWD XDG_DATA_HOME=$PWD timeout 60 env -u DISPLAY "
                                "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" +
                                programs + "'/" + commandLine + " <in >out 2>err";
    return WEXITSTATUS(std::system(command.c_str()));
  }
  std::string Read(const char* name) const { return ReadFile(folder.path / name).value(); }

  TempFolder folder;
};

TEST_F(ProgramsTest, ABadStartGivesOneClearLineAndFails) {
  ASSERT_TRUE(WriteFile(folder.path / "broken/settings.toml", "[game\n"));
  const std::pair<const char*, const char*> cases[] = {
      {"wyldra --colour red", "--colour"},
      {"wyldra --data-dir broken", "settings.toml:1"},
      {"wyldra --data-dir /dev/null/data", "cannot write to the data folder"},
      {"wyldra --server ftp://example.org", "http://"},
      {"wyldra", "no display"},
      {"wyldra-drive --clock noon", "--clock"},
      {"wyldra-drive --seed 1x", "--seed"},
  };
  for (const auto& [commandLine, message] : cases) {
    SCOPED_TRACE(commandLine);
    EXPECT_EQ(Run(commandLine), 1);
    EXPECT_THAT(Read("err"), HasSubstr(message));
    // Exactly one line break means one line, with no usage text or trace after it.
    EXPECT_EQ(std::ranges::count(Read("err"), '\n'), 1);
  }
}

TEST_F(ProgramsTest, TheDriverAnswersEachLineWithALineAndKeepsItsFolderPrivate) {
  // Four lines go in and three answers come out: the empty line gets none. The unknown "fly" is
  // answered with ok false but does not end the program or change its exit status.
  ASSERT_EQ(Run("wyldra-drive --clock 2026-03-01T12:00:00Z --seed 7", "look\n\nfly\nwait 0.1\n"), 0);
  std::vector<bool> answers;
  std::istringstream out(Read("out"));
  for (std::string line; std::getline(out, line);) answers.push_back(nlohmann::json::parse(line).at("ok"));
  EXPECT_EQ(answers, std::vector({true, false, true}));
  // Only the owner may read, write or enter the folder.
  EXPECT_EQ(std::filesystem::status(folder.path / "wyldra").permissions(), std::filesystem::perms::owner_all);
}

TEST_F(ProgramsTest, FlagsOverrideTheSettingsFile) {
  std::ofstream(folder.path / "settings.toml") << "[game]\nculture = 'fr-FR'\nserver = 'http://file.test/'\n";
  // The culture is in both places and the flag wins; the server is just in the file and is kept,
  // without its final slash.
  const Settings settings = desktop::LoadSettings({.dataDir = folder.path, .culture = "de-DE"});
  EXPECT_EQ(settings.culture, "de-DE");
  EXPECT_EQ(settings.serverRoot, "http://file.test");
}

}  // namespace
}  // namespace wyldra::test
