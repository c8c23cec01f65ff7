/*
 * Changes one account through single statements that test and write at once, so a balance or a
 * claim needs no separate look beforehand. Pay and Claim take their answer from what the statement
 * reports back. Grant adds the currencies itself and passes items and pets on to their stores.
 * Counters serve as tallies and also number the turns of the dice.
 */
#include "server/game/Player.h"

#include "server/common/Refusal.h"

namespace wyldra::server {

Row Player::Account() const {
  // An id without a row makes value() throw.
  return game.database.First("SELECT * FROM players WHERE id = ?", {id}).value();
}

void Player::Grant(const Reward& reward) {
  game.database.Run(
      "UPDATE players SET gold = min(gold + ?2, ?1), diamonds = min(diamonds + ?3, ?1), "
      "experience = min(experience + ?4, ?1) WHERE id = ?5",
      {kLargestAmount, reward.gold, reward.diamonds, reward.experience, id});
  for (const auto& [item, amount] : reward.items) items.Add(item, amount);
  for (const PetKind& kind : reward.pets) {
    // Dice are made anew for each pet, so two of the same kind in one reward still roll different
    // turns.
    Dice dice = DiceFor("gift");
    pets.Add(Pet::Roll(game.world, kind, dice));
  }
}

void Player::Pay(Currency currency, std::int64_t price) {
  const bool gold = currency == Currency::Gold;
  const bool paid = game.database.Run(
      "UPDATE players SET gold = gold - ?1, diamonds = diamonds - ?2 "
      "WHERE id = ?3 AND gold >= ?1 AND diamonds >= ?2",
      {gold ? price : 0, gold ? 0 : price, id});
  if (!paid) throw Refusal(gold ? "Not enough gold" : "Not enough diamonds");
}

bool Player::Claim(std::string_view kind, std::string_view key) {
  return game.database.Run("INSERT INTO claims VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING",
                           {id, kind, key, game.now});
}

bool Player::Claim(std::string_view kind, std::string_view key, std::chrono::seconds window) {
  return game.database.Run(
      "INSERT INTO claims VALUES (?1, ?2, ?3, ?4) ON CONFLICT (player_id, kind, key) "
      "DO UPDATE SET claimed_at = excluded.claimed_at WHERE claimed_at <= ?5",
      {id, kind, key, game.now, game.now - window});
}

bool Player::HasClaimed(std::string_view kind, std::string_view key) const {
  return game.database
      .First("SELECT 1 FROM claims WHERE player_id = ? AND kind = ? AND key = ?", {id, kind, key})
      .has_value();
}

std::int64_t Player::Counter(std::string_view name) const {
  const auto row =
      game.database.First("SELECT value FROM counters WHERE player_id = ? AND name = ?", {id, name});
  return row ? row->Integer("value") : 0;
}

void Player::Count(std::string_view name, std::int64_t amount) {
  if (amount == 0) return;
  game.database.Run(
      "INSERT INTO counters VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET value = min(value + ?3, ?4)",
      {id, name, amount, kLargestAmount});
}

Dice Player::DiceFor(std::string_view purpose) {
  const std::string turns = "dice." + std::string(purpose);
  // Counting comes before reading, so the first dice for a purpose get turn 1 and the next ones
  // turn 2. Without it, each call would repeat the same draws.
  Count(turns);
  return {game.seed, id, purpose, Counter(turns)};
}

std::int64_t LocalDay(Time time, std::int64_t timeZoneHours) {
  // Rounds down even before 1970: 00:30 UTC on 1 January 1970 in zone -1 is day -1, where plain
  // division would give 0.
  return std::chrono::floor<std::chrono::days>(time + std::chrono::hours{timeZoneHours})
      .time_since_epoch()
      .count();
}

}  // namespace wyldra::server
