/*
 * Turns a device, a token, a user name or a ref code into a player id, with one query each through
 * Find. SignIn stores the time zone in the same statement that looks the device up, and goes on to
 * CreateGuest when no row comes back. CreateGuest inserts the row first, because the dice, the
 * names and the starter belongings all need its id. Tokens are stored as hashes, so WithToken
 * hashes its argument before it compares.
 */
#include "server/game/Accounts.h"

#include "server/common/Refusal.h"
#include "server/common/Secrets.h"
#include "server/common/Text.h"
#include "server/game/Player.h"

namespace wyldra::server {
namespace {

constexpr std::size_t kTokenLength = 43;  // 258 bits
constexpr std::chrono::days kTokenLife{30};
constexpr std::size_t kRefCodeLength = 6;
/// No letters that are mistaken for digits, and no vowels to spell words with.
constexpr std::string_view kRefCodeLetters = "BCDFGHJKMNPQRTVWXY346789";

}  // namespace

Id Accounts::SignIn(std::string_view deviceId, int timeZoneHours) {
  const auto known =
      Find("UPDATE players SET time_zone = ? WHERE device_id = ? RETURNING id", {timeZoneHours, deviceId});
  return known ? *known : CreateGuest(deviceId, timeZoneHours);
}

Accounts::Token Accounts::IssueToken(Id playerId) {
  const Token token{RandomText(kTokenLength), game.now + kTokenLife};
  // Clears the expired tokens of all players, not just this one's. The bound matches WithToken: at
  // the very second of expiresAt a token no longer counts.
  game.database.Run("DELETE FROM tokens WHERE expires_at <= ?", {game.now});
  game.database.Run("INSERT INTO tokens VALUES (?, ?, ?)",
                    {HashToken(token.text), playerId, token.expiresAt});
  return token;
}

std::optional<Id> Accounts::WithToken(std::string_view token) const {
  return Find("SELECT player_id AS id FROM tokens WHERE hash = ? AND expires_at > ?",
              {HashToken(token), game.now});
}

std::optional<Id> Accounts::WithUserName(std::string_view userName) const {
  return Find("SELECT id FROM players WHERE user_name = ?", {userName});
}

std::optional<Id> Accounts::WithRefCode(std::string_view refCode) const {
  return Find("SELECT id FROM players WHERE ref_code = ?", {refCode});
}

void Accounts::Rename(Id playerId, std::string_view userName) {
  userName = Trim(userName);
  if (userName.empty()) throw Refusal("Please enter a user name");
  // A free name falls back to the player's own id and passes. So does the name the player already
  // has, which allows a change of case alone.
  if (WithUserName(userName).value_or(playerId) != playerId) throw Refusal("This user name is already taken");
  game.database.Run("UPDATE players SET user_name = ? WHERE id = ?", {userName, playerId});
}

Id Accounts::CreateGuest(std::string_view deviceId, int timeZoneHours) {
  Player guest(game, Find("INSERT INTO players (device_id, time_zone, first_day, created_at) "
                          "VALUES (?, ?, ?, ?) RETURNING id",
                          {deviceId, timeZoneHours, LocalDay(game.now, timeZoneHours), game.now})
                         .value());
  Dice dice = guest.DiceFor("name");
  std::string refCode(kRefCodeLength, ' ');
  std::string userName;
  // Both names are drawn again when either is taken. Six places of 24 letters give about 191
  // million codes.
  do {
    for (char& letter : refCode) letter = dice.Pick(kRefCodeLetters);
    userName = "Guest" + std::to_string(dice.Within({100'000, 999'999}));
  } while (WithRefCode(refCode) || WithUserName(userName));
  game.database.Run("UPDATE players SET ref_code = ?, user_name = ? WHERE id = ?",
                    {refCode, userName, guest.id});

  // The client learns the id under which it reports thrown rings from this stack, even an empty one.
  guest.items.Add(kRing, 0);
  guest.Grant(game.world.starter);
  return guest.id;
}

// The statement must return its result in a column called id, hence the alias in WithToken.
std::optional<Id> Accounts::Find(Database::Sql sql, Database::Arguments arguments) const {
  const auto row = game.database.First(sql, arguments);
  if (!row) return std::nullopt;
  return row->Integer("id");
}

}  // namespace wyldra::server
