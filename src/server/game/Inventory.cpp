/*
 * Reads and changes one player's stacks directly in the database, keeping no copy. Rows hold an
 * item's name, which is looked up in the world's catalogue on reading. A row whose item the
 * catalogue lacks is therefore left out of Stacks and refused by ItemOfStack.
 */
#include "server/game/Inventory.h"

#include "server/common/Refusal.h"

namespace wyldra::server {

std::vector<Inventory::Stack> Inventory::Stacks() const {
  const auto rows =
      game.database.All("SELECT id, item, quantity FROM inventory WHERE player_id = ?", {playerId});
  std::vector<Stack> stacks;
  for (const Item& item : game.world.items) {
    const auto row =
        std::ranges::find_if(rows, [&](const Row& each) { return each.Text("item") == item.name; });
    if (row != rows.end()) stacks.push_back({row->Integer("id"), item, row->Integer("quantity")});
  }
  return stacks;
}

const Item& Inventory::ItemOfStack(Id stackId) const {
  const auto row =
      game.database.First("SELECT item FROM inventory WHERE id = ? AND player_id = ?", {stackId, playerId});
  const Item* item = row ? Named(game.world.items, row->Text("item")) : nullptr;
  if (item == nullptr) throw Refusal("You do not have this item");
  return *item;
}

std::int64_t Inventory::Count(std::string_view item) const {
  const auto row = game.database.First("SELECT quantity FROM inventory WHERE player_id = ? AND item = ?",
                                       {playerId, item});
  return row ? row->Integer("quantity") : 0;
}

void Inventory::Add(std::string_view item, std::int64_t amount) {
  // A row that exists already turns the insert into an addition, which stops at kLargestAmount. An
  // amount of 0 still creates a missing row, and with it the stack's id.
  game.database.Run(
      "INSERT INTO inventory (player_id, item, quantity) VALUES (?1, ?2, ?3) "
      "ON CONFLICT DO UPDATE SET quantity = min(quantity + ?3, ?4)",
      {playerId, item, amount, kLargestAmount});
}

void Inventory::Take(std::string_view item, std::int64_t amount) {
  // Count gives 0 for a missing row, so an item never held is refused here as well. The check has
  // to come before the update, which has no condition on the quantity.
  if (Count(item) < amount) throw Refusal("Not enough of this item: " + std::string(item));
  game.database.Run("UPDATE inventory SET quantity = quantity - ? WHERE player_id = ? AND item = ?",
                    {amount, playerId, item});
}

}  // namespace wyldra::server
