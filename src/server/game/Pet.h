#pragma once

#include <cstdint>
#include <string>

#include "server/game/Dice.h"
#include "server/store/Database.h"
#include "server/world/World.h"

namespace wyldra::server {

/// An owned, wild or opposing pet. Height and growth are in millimetres, weight in grams.
struct Pet {
  /// A pet of level 1 whose figures stray a little from those of its species and rarity.
  static Pet Roll(const World& world, const PetKind& kind, Dice& dice);
  /// The same, of a random kind; the highest rarity is `legendaryFactor` times as likely as in the wild.
  static Pet RollAny(const World& world, Dice& dice, int legendaryFactor = 1);

  /// Changes the figures, keeping each within its bounds.
  void Apply(const Item::Effect& effect, const PetRules& rules);

  /// What the next level brings; nothing at the top.
  Item::Effect LevelGain(const PetRules& rules) const;
  std::int64_t CrystalsToLevel(const PetRules& rules) const { return level * rules.crystalsPerLevel; }

  Id id = 0;
  Id playerId = 0;
  /// Offered to the player and not caught yet.
  bool wild = false;
  PetKind kind;
  std::string name;
  std::int64_t level = 1;
  std::int64_t experience = 0;
  std::int64_t power = 0;
  std::int64_t speed = 0;
  std::int64_t health = 0;
  std::int64_t weight = 0;
  std::int64_t height = 0;
  std::int64_t iq = 0;
  /// Height gained in the player's care.
  std::int64_t growth = 0;
  Time createdAt;
};

}  // namespace wyldra::server
