#pragma once

#include <string_view>
#include <vector>

#include "server/game/Game.h"

namespace wyldra::server {

/// The items of one player. A stack that runs out stays, at 0, and keeps its id.
class Inventory {
 public:
  struct Stack {
    Id id = 0;
    const Item& item;
    std::int64_t quantity = 0;
  };

  Inventory(const Game& game, Id playerId) : game(game), playerId(playerId) {}

  /// In the catalogue's order.
  std::vector<Stack> Stacks() const;
  /// Refuses an id that is not one of this player's stacks.
  const Item& ItemOfStack(Id stackId) const;
  std::int64_t Count(std::string_view item) const;

  void Add(std::string_view item, std::int64_t amount);
  /// Refuses when there are fewer.
  void Take(std::string_view item, std::int64_t amount);

 private:
  const Game& game;
  Id playerId;
};

}  // namespace wyldra::server
