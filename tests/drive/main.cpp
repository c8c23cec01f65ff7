/*
 * Reads commands from standard input and writes one line of JSON for each to standard output. The
 * flags are turned into options first, then the player is made from them and driven until the
 * input ends.
 */
#include <charconv>
#include <ctime>
#include <iostream>

#include "drive/Commands.h"

namespace {

using namespace wyldra;

DateTime ParseClock(const std::string& text) {
  std::tm parts{};
  // Returns where reading stopped, or null on a mismatch, so text left over after the Z is refused
  // as well.
  const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
  if (!rest || *rest) throw std::runtime_error("--clock takes a moment such as 2026-03-01T12:00:00Z");
  // Reads the parts as UTC; mktime would take them as local time.
  return std::chrono::system_clock::from_time_t(timegm(&parts));
}

std::uint64_t ParseSeed(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc() || *end) throw std::runtime_error("--seed takes a whole number");
  return seed;
}

}  // namespace

int main(int argc, char** argv) {
  test::PlayerOptions options;
  std::string clock;
  std::string seed;
  const std::vector<desktop::ExtraFlag> extraFlags = {
      {"--clock", "The wall clock at the start, such as 2026-03-01T12:00:00Z (default: now)", &clock},
      {"--seed", "Fixes the game's and the bundled server's chance", &seed},
      {"--draw", "Draw every frame", &options.draw},
  };
  const auto drive = [&](const desktop::Flags& flags) {
    options.flags = flags;
    if (!clock.empty()) options.clock = ParseClock(clock);
    if (!seed.empty()) options.seed = ParseSeed(seed);
    test::TestPlayer player(options);
    player.Frame();
    for (std::string line; std::getline(std::cin, line);) {
      // Blank lines get no answer. The flush in endl lets a caller at the other end of a pipe read
      // each answer before it sends the next line.
      if (line.find_first_not_of(" \t\r") != line.npos)
        std::cout << test::RunCommand(player, line) << std::endl;
    }
  };
  return desktop::RunProgram(argc, argv, "Plays Wyldra with no window, a command for each line of input.",
                             extraFlags, drive);
}
