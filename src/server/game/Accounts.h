#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/game/Game.h"

namespace wyldra::server {

constexpr int kOldestAge = 150;

/// Finds and makes accounts, and the tokens that stand for them.
class Accounts {
 public:
  struct Token {
    std::string text;
    Time expiresAt;
  };

  explicit Accounts(const Game& game) : game(game) {}

  /// The device's account. Its first visit makes a guest with the starter belongings.
  Id SignIn(std::string_view deviceId, int timeZoneHours);

  /// A further token for the player; the earlier ones stay good until they expire.
  Token IssueToken(Id playerId);

  std::optional<Id> WithToken(std::string_view token) const;
  /// These two ignore the case of ASCII letters.
  std::optional<Id> WithUserName(std::string_view userName) const;
  std::optional<Id> WithRefCode(std::string_view refCode) const;

  /// Refuses a blank name and one that another player has.
  void Rename(Id playerId, std::string_view userName);

 private:
  Id CreateGuest(std::string_view deviceId, int timeZoneHours);
  std::optional<Id> Find(Database::Sql sql, Database::Arguments arguments) const;

  const Game& game;
};

}  // namespace wyldra::server
