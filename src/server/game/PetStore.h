#pragma once

#include <optional>
#include <vector>

#include "server/game/Game.h"
#include "server/game/Pet.h"

namespace wyldra::server {

/// The pets of one player, and the wild ones that the player has been offered.
class PetStore {
 public:
  PetStore(const Game& game, Id playerId) : game(game), playerId(playerId) {}

  /// The oldest first.
  std::vector<Pet> AllOwned() const;
  std::optional<Pet> FindOwned(Id id) const { return Find(id, false); }
  /// These refuse an id that is not such a pet of this player's.
  Pet Owned(Id id) const;
  Pet Wild(Id id) const;

  /// The pet as stored, with its id. Adding a wild pet lets the oldest offers lapse.
  Pet Add(Pet pet);
  void Save(const Pet& pet);
  void Remove(const Pet& pet);

 private:
  std::optional<Pet> Find(Id id, bool wild) const;

  const Game& game;
  Id playerId;
};

}  // namespace wyldra::server
