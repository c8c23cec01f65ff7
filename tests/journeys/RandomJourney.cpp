/*
 * Plays the game with random input drawn from a seed: against the bundled server, against one
 * whose mood changes before each action, and twice over to compare two recordings. Play cuts the
 * minutes into rounds, and PlayARound acts until the round's frames are spent, the player has a
 * fault or the hub is shut. Between rounds the clock skips past the token's life and the random
 * player finds its way back to the hub.
 */
#include <cstdlib>
#include <iostream>
#include <map>

#include "core/player/GamePlayerPrefs.h"
#include "support/Journey.h"
#include "support/MoodyServer.h"
#include "support/RandomPlayer.h"

namespace wyldra::test {
namespace {

// An unset variable gives the fallback, but text that does not begin with a number reads as 0, and
// 0 minutes plays no round.
int NumberFromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

/// For a soak, set WYLDRA_RANDOM_MINUTES (of game time) and WYLDRA_RANDOM_SEED.
class RandomJourney : public Journey {
 protected:
  static constexpr int kRoundMinutes = 5;

  RandomJourney() {
    // Tops the starter up with copies of its first pet, so at least one must be there.
    EditWorld("starter.json", [](nlohmann::json& starter) {
      while (starter["pets"].size() < 4) starter["pets"].push_back(starter["pets"][0]);
    });
  }

  void PlayARound(MoodyServer* server) {
    // Five minutes at 60 frames a second are 18000 frames.
    constexpr int kFrames = kRoundMinutes * 60 * 60;
    // A notice that shuts the hub, which a damaged reply that still reads well can open, ends the round.
    for (int frames = 0; frames < kFrames && player.Faults() == 0 && !monkey.IsShutOut();) {
      if (server) server->ChangeMood();
      monkey.Act();
      const int spent = player.TakeStats().frames;
      // An action's frames are booked to the scene in which it ends.
      framesIn[player.Scene()] += spent;
      frames += spent;
    }
  }

  void Play(bool serverIsMoody) {
    // Rounds are played whole: 20 minutes make four, and 12 make three, which is 15 minutes of
    // play.
    for (int minute = 0; minute < minutes && player.Faults() == 0; minute += kRoundMinutes) {
      if (serverIsMoody) {
        // The moody server lives for one round and is gone before the way back to the hub; with
        // seed 1 the rounds use 1, 6, 11 and 16.
        MoodyServer server(player.Network(), seed + minute);
        PlayARound(&server);
      } else {
        PlayARound(nullptr);
      }
      // After a failed renewal the game goes without a token until that token's time is up.
      player.Skip(GamePlayerPrefs::TIME_CACHE_ACCESSE_TOKENT.count() + 1);
      monkey.FindTheHub();
    }
    for (const auto& [scene, frames] : framesIn) std::cout << scene << ": " << frames / 3600 << " min\n";
  }

  const int seed = NumberFromEnvironment("WYLDRA_RANDOM_SEED", 1);
  const int minutes = NumberFromEnvironment("WYLDRA_RANDOM_MINUTES", 20);
  // Members are initialised in the order of declaration, so seed has to stand above the player
  // that is built from it.
  RandomPlayer monkey{player, static_cast<std::uint64_t>(seed)};
  std::map<std::string, int> framesIn;
};

TEST_F(RandomJourney, NothingBreaksOnTheBundledServer) { Play(false); }

TEST_F(RandomJourney, NothingBreaksOnAServerThatMisbehaves) { Play(true); }

std::vector<std::string> RecordAGame() {
  constexpr int kActions = 500;
  Sandbox sandbox;
  RandomPlayer monkey(sandbox.player, NumberFromEnvironment("WYLDRA_RANDOM_SEED", 1));
  std::vector<std::string> record;
  for (int action = 0; action < kActions; ++action) {
    monkey.Act();
    std::string& moment = record.emplace_back(sandbox.player.Describe());
    for (const auto& pet : sandbox.player.Where("Pet")) {
      moment += " " + pet.name + " " + std::to_string(pet.point.x) + " " + std::to_string(pet.point.y);
    }
  }
  return record;
}

TEST(ReplayTest, TheSameClockSeedAndInputPlayTheSameGame) {
  const std::vector<std::string> first = RecordAGame();
  const std::vector<std::string> second = RecordAGame();
  // Both records hold kActions entries, so an index into the first also fits the second. Stopping
  // at the first difference names the action after which the games parted.
  for (std::size_t moment = 0; moment < first.size(); ++moment) {
    ASSERT_EQ(first[moment], second[moment]) << "after action " << moment;
  }
}

}  // namespace
}  // namespace wyldra::test
