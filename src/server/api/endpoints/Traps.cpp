/*
 * Sets traps, lists them and opens them once their time is up or diamonds are paid. Trapping swaps
 * an item for a row in the traps table, and TrapClaimed finds that row again, checks the time and
 * passes it to Open, which deletes it and draws the outcome. PlacedTraps joins rows to the world's
 * items for the list, the limit and the claim alike, so a trap whose kind is gone is absent from
 * all three.
 */
#include "server/api/Endpoints.h"
#include "server/api/Records.h"
#include "server/common/Refusal.h"

namespace wyldra::server::endpoints {
namespace {

/// A client whose clock runs a little ahead offers the claim that much too early.
constexpr std::chrono::seconds kClockAllowance{5};

// Pairs a stored trap with its item. The item is held by reference and must outlive the pair, and
// it must have trap data, because LogTrap and Open read that without a test.
struct PlacedTrap {
  Row row;
  const Item& item;
};

/// The player's traps, the oldest first, but for those of a kind that the world no longer has.
std::vector<PlacedTrap> PlacedTraps(const Call& call) {
  std::vector<PlacedTrap> traps;
  for (Row& row :
       call.game.database.All("SELECT * FROM traps WHERE player_id = ? ORDER BY id", {call.player.id})) {
    const Item* item = Named(call.world.items, row.Text("item"));
    // The row is moved out of the query's result, which nothing else uses.
    if (item != nullptr && item->trap) traps.push_back({std::move(row), *item});
  }
  return traps;
}

// Describes a trap that is still waiting. Open overwrites the status, and after a win also isWin
// and petId.
Json LogTrap(const PlacedTrap& trap) {
  return {{"id", trap.row.Integer("id")},
          {"userId", trap.row.Integer("player_id")},
          {"name", trap.item.name},
          {"trapType", trap.item.kind},
          {"status", "Working"},
          {"isWin", "false"},
          {"petId", 0},
          {"x", trap.row.Real("x")},
          {"y", trap.row.Real("y")},
          {"z", trap.row.Real("z")},
          {"duration", trap.item.trap->duration.count()},
          {"numDiamondToClaimNow", trap.item.trap->diamondsToSkip},
          {"createdDate", IsoTime(trap.row.Moment("created_at"))}};
}

Json Open(Call& call, const PlacedTrap& trap) {
  const Item::Trap& kind = *trap.item.trap;
  // The row goes before the draw, so the trap is spent whether it wins or loses. LogTrap can still
  // describe it from the copy in memory.
  call.game.database.Run("DELETE FROM traps WHERE id = ?", {trap.row.Integer("id")});
  Json result{{"logTrap", LogTrap(trap)}, {"duration", kind.duration.count()}, {"numberCrystal", 0}};
  result["logTrap"]["status"] = "Collected";

  Dice dice = call.player.DiceFor("trap");
  // With a winPercent of 30, a draw of 29 wins and a draw of 30 loses. A loss returns here with
  // the zero crystals and the "false" set above.
  if (dice.Below(100) >= kind.winPercent) return result;

  const Pet pet = call.player.pets.Add(Pet::RollAny(call.world, dice, kind.legendaryFactor));
  const auto crystals = dice.Within(kind.crystals);
  call.player.items.Add(kCrystal, crystals);
  call.player.Grant(call.world.traps.won);
  call.player.Count(counter::kPetsTrapped);
  result["pet"] = records::PetsBase(call.world, pet);
  result["logTrap"]["isWin"] = "true";
  result["logTrap"]["petId"] = result["pet"]["id"];
  result["numberCrystal"] = crystals;
  result["bonus"] = records::Bonus(call.world, "Trapping", call.world.traps.won);
  return result;
}

}  // namespace

Json Trapping(Call& call) {
  const Item& item = call.player.items.ItemOfStack(call.query.Integer("itemUserId"));
  if (!item.trap) throw Refusal("This item is not a trap");
  if (std::ssize(PlacedTraps(call)) >= call.world.traps.limit)
    throw Refusal("No more traps can be set for now");

  call.player.items.Take(item.name, 1);
  call.player.Grant(call.world.traps.placed);
  // RETURNING hands back the stored row with its new id, which LogTrap needs and the client later
  // sends as logTrapId.
  const auto row = call.game.database.First(
      "INSERT INTO traps (player_id, item, x, y, z, created_at) VALUES (?, ?, ?, ?, ?, ?) RETURNING *",
      {call.player.id, item.name, call.query.Real("x"), call.query.Real("y"), call.query.Real("z"),
       call.game.now});
  return LogTrap({*row, item});
}

Json GetTrapList(Call& call) { return records::ListOf(PlacedTraps(call), LogTrap); }

Json TrapClaimed(Call& call) {
  const Id id = call.query.Integer("logTrapId");
  const bool byDiamond = call.query.Flag("isClaimByDiamond");
  const std::vector<PlacedTrap> traps = PlacedTraps(call);
  // The search covers the caller's own traps only, so the id of another player's trap counts as
  // unknown.
  const auto trap =
      std::ranges::find(traps, id, [](const PlacedTrap& each) { return each.row.Integer("id"); });
  if (trap == traps.end()) throw Refusal("You have no such trap");

  // A trap that became ready while the player was deciding costs nothing.
  const Time ready = trap->row.Moment("created_at") + trap->item.trap->duration;
  // For a trap ready at second 100, a free claim passes from second 95 on, since 95 + 5 is not
  // below 100, and is refused at 94. A diamond claim ignores the allowance and pays until second
  // 100.
  if (byDiamond && call.game.now < ready) {
    call.player.Pay(Currency::Diamond, trap->item.trap->diamondsToSkip);
  } else if (call.game.now + kClockAllowance < ready) {
    throw Refusal("This trap is not ready yet");
  }
  return Open(call, *trap);
}

}  // namespace wyldra::server::endpoints
