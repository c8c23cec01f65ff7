/*
 * Moves one player's pets between the database and Pet values. Lookups by id also match the player
 * and the wild flag, so another player's pet looks just like one that does not exist. Add writes
 * the columns that stay fixed, takes the new id and leaves the rest to Save. Since Save also
 * writes the wild flag, a pet can turn from wild to owned and keep its row and id.
 */
#include "server/game/PetStore.h"

#include "server/common/Refusal.h"

namespace wyldra::server {
namespace {

/// A client may have several requests for a wild pet in flight and keep the reply of any of them.
constexpr int kWildPetsKept = 10;

// Needs every column of the table, which is why the queries that feed it select them all. A new
// field of Pet has to be added here and in Save.
Pet FromRow(const Row& row) {
  return {.id = row.Integer("id"),
          .playerId = row.Integer("player_id"),
          .wild = row.Integer("wild") != 0,
          .kind = {row.Text("species"), row.Text("rarity"), row.Text("element")},
          .name = row.Text("name"),
          .level = row.Integer("level"),
          .experience = row.Integer("experience"),
          .power = row.Integer("power"),
          .speed = row.Integer("speed"),
          .health = row.Integer("health"),
          .weight = row.Integer("weight"),
          .height = row.Integer("height"),
          .iq = row.Integer("iq"),
          .growth = row.Integer("growth"),
          .createdAt = row.Moment("created_at")};
}

}  // namespace

std::vector<Pet> PetStore::AllOwned() const {
  std::vector<Pet> pets;
  for (const Row& row :
       game.database.All("SELECT * FROM pets WHERE player_id = ? AND wild = 0 ORDER BY id", {playerId})) {
    pets.push_back(FromRow(row));
  }
  return pets;
}

Pet PetStore::Owned(Id id) const {
  if (auto pet = FindOwned(id)) return *std::move(pet);
  throw Refusal("You do not have this pet");
}

Pet PetStore::Wild(Id id) const {
  if (auto pet = Find(id, true)) return *std::move(pet);
  throw Refusal("This wild pet is gone");
}

Pet PetStore::Add(Pet pet) {
  // The owner, the time and the id are set here, whatever the caller had put in them.
  pet.playerId = playerId;
  pet.createdAt = game.now;
  pet.id = game.database
               .First(
                   "INSERT INTO pets (player_id, species, rarity, element, created_at) "
                   "VALUES (?, ?, ?, ?, ?) RETURNING id",
                   {playerId, pet.kind.species, pet.kind.rarity, pet.kind.element, pet.createdAt})
               ->Integer("id");
  Save(pet);
  if (pet.wild) {
    // Skips the ten newest wild pets by id and deletes the rest, so an eleventh offer removes the
    // first. LIMIT -1 sets no limit; it is there because OFFSET needs a LIMIT before it.
    game.database.Run(
        "DELETE FROM pets WHERE id IN "
        "(SELECT id FROM pets WHERE player_id = ? AND wild = 1 ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {playerId, kWildPetsKept});
  }
  return pet;
}

// Finds the row by id alone, so the pet should come from Add or a lookup of this store. Changes to
// its species, rarity, element, owner or creation time are not written.
void PetStore::Save(const Pet& pet) {
  game.database.Run(
      "UPDATE pets SET wild = ?, name = ?, level = ?, experience = ?, power = ?, speed = ?, health = ?, "
      "weight = ?, height = ?, iq = ?, growth = ? WHERE id = ?",
      {pet.wild, pet.name, pet.level, pet.experience, pet.power, pet.speed, pet.health, pet.weight,
       pet.height, pet.iq, pet.growth, pet.id});
}

void PetStore::Remove(const Pet& pet) { game.database.Run("DELETE FROM pets WHERE id = ?", {pet.id}); }

std::optional<Pet> PetStore::Find(Id id, bool wild) const {
  const auto row = game.database.First("SELECT * FROM pets WHERE id = ? AND player_id = ? AND wild = ?",
                                       {id, playerId, wild});
  if (!row) return std::nullopt;
  return FromRow(*row);
}

}  // namespace wyldra::server
