#pragma once

#include <string_view>

#include "server/game/Dice.h"
#include "server/game/Game.h"
#include "server/game/Inventory.h"
#include "server/game/PetStore.h"

namespace wyldra::server {

/// The names of a player's tallies. An achievement shows the one that its type names.
namespace counter {
constexpr std::string_view kCatches = "Catch";
constexpr std::string_view kSteps = "Walk";
constexpr std::string_view kBattlesWon = "Battle";
constexpr std::string_view kPetsTrapped = "Trap";
constexpr std::string_view kMeals = "Feed";
constexpr std::string_view kGames = "Play";
constexpr std::string_view kPetLevels = "LevelUp";
constexpr std::string_view kDaysVisited = "Login";
/// The client's own count, which the profile shows.
constexpr std::string_view kReportedCatches = "ReportedCatch";
}  // namespace counter

/// One account's belongings and progress. It holds no copies: every call reads or writes the database.
class Player {
 public:
  Player(const Game& game, Id id) : id(id), items(game, id), pets(game, id), game(game) {}

  /// The account's row of `players`.
  Row Account() const;

  /// Adds everything in the reward but its pet experience.
  void Grant(const Reward& reward);
  /// Refuses when the balance is too low.
  void Pay(Currency currency, std::int64_t price);

  /// Records something that pays once. False when it was recorded before.
  [[nodiscard]] bool Claim(std::string_view kind, std::string_view key);
  /// The same for something that may pay again once `window` has passed since it last did.
  [[nodiscard]] bool Claim(std::string_view kind, std::string_view key, std::chrono::seconds window);
  bool HasClaimed(std::string_view kind, std::string_view key) const;

  std::int64_t Counter(std::string_view name) const;
  void Count(std::string_view name, std::int64_t amount = 1);

  /// Fresh dice. Each purpose has a sequence of its own, which no other request disturbs.
  Dice DiceFor(std::string_view purpose);

  const Id id;
  Inventory items;
  PetStore pets;

 private:
  const Game& game;
};

/// The number of the day on the wall calendar of a time zone, in days since 1970.
std::int64_t LocalDay(Time time, std::int64_t timeZoneHours);

}  // namespace wyldra::server
