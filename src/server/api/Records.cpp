/*
 * Builds the JSON records that endpoints put into their replies from players, items, rewards and
 * pets. The pet records are layered: Figures writes what all of them share, Individual adds what
 * belongs to one particular pet, and the public functions add or overwrite the rest. Nothing here
 * changes the game's state. Member names are what clients read, so their spelling, "iQ" beside
 * "iq" included, must stay.
 */
#include "server/api/Records.h"

namespace wyldra::server::records {
namespace {

// Gives 0 when the world has no species of that name, so a stored pet whose species is gone can
// still be listed.
int SpeciesId(const World& world, const Pet& pet) {
  const Species* species = Named(world.species, pet.kind.species);
  return species != nullptr ? species->id : 0;
}

/// The members that the three pet records share. Members are assigned one by one because that is several
/// times as fast as a braced list, and a collection may hold a thousand pets.
Json Figures(const Pet& pet) {
  Json record;
  // Joins species, rarity and element, as in "Fox_Rare_Fire" for a pet with those three names.
  record["thumbnail"] = pet.kind.species + "_" + pet.kind.rarity + "_" + pet.kind.element;
  record["classPets"] = pet.kind.species;
  record["rarity"] = pet.kind.rarity;
  record["level"] = pet.level;
  record["experience"] = pet.experience;
  record["power"] = pet.power;
  record["speed"] = pet.speed;
  record["health"] = pet.health;
  record["weight"] = pet.weight;
  record["height"] = pet.height;
  record["createdDate"] = IsoTime(pet.createdAt);
  return record;
}

// Three ids meet here: "id" is this pet, "userId" its player and "petId" its species.
Json Individual(const World& world, const Pet& pet) {
  Json record = Figures(pet);
  record["id"] = pet.id;
  record["userId"] = pet.playerId;
  record["petId"] = SpeciesId(world, pet);
  record["element"] = pet.kind.element;
  record["status"] = pet.wild ? "Waiting" : "CaughtPets";
  return record;
}

}  // namespace

Json UserInfor(const World& world, const Player& player) {
  const Row account = player.Account();
  const auto level = account.Integer("level");
  // The curve supplies both the size of the bar and the test for the top level. If the top step
  // were 500, a stored 620 would go out as 499, while lower levels send the stored figure as it
  // is.
  const LevelCurve& curve = world.players.curve;
  // At the top the bar stays just short of full, or the client would ask for a level on every visit.
  const auto experience =
      curve.IsTop(level) ? std::min<std::int64_t>(account.Integer("experience"), curve.StepFrom(level) - 1)
                         : account.Integer("experience");
  return {{"id", player.id},
          {"userName", account.Text("user_name")},
          {"fullName", account.Text("full_name")},
          {"email", account.Text("email")},
          {"age", account.Integer("age")},
          {"genderType", account.Text("gender")},
          {"refCode", account.Text("ref_code")},
          {"level", level},
          {"experience", experience},
          {"experienceLevelUp", curve.StepFrom(level)},
          {"gold", account.Integer("gold")},
          {"diamond", account.Integer("diamonds")},
          {"numCrystals", player.items.Count(kCrystal)},
          {"totalStep", player.Counter(counter::kSteps)},
          {"totalPetCaught", player.Counter(counter::kReportedCatches)},
          {"createdDate", IsoTime(account.Moment("created_at"))}};
}

Json Items(const Item& item, std::int64_t amount) {
  // An item that is not for sale has no offer. Default values then fill the price members, so the
  // record keeps the same shape.
  const Item::Offer offer = item.offer.value_or(Item::Offer{});
  return {{"id", item.id},
          {"itemId", item.id},
          {"name", item.name},
          {"itemType", item.type},
          {"itemTypeChild", item.kind},
          {"description", item.description},
          {"amount", amount},
          {"coin", offer.price},
          {"coinType", NameOf(offer.currency)},
          {"levelUnLock", offer.level},
          {"power", item.effect.power},
          {"speed", item.effect.speed},
          {"health", item.effect.health},
          {"experience", item.effect.experience},
          {"height", item.effect.height},
          {"weight", item.effect.weight},
          {"iQ", item.effect.iq}};
}

// The amount is the size of the bundle on sale, or 1 without an offer.
Json Offer(const Item& item) { return Items(item, item.offer ? item.offer->amount : 1); }

Json Bonus(const World& world, std::string_view name, const Reward& reward) {
  // Each name in the reward must be an item of this world, because the lookup's result is
  // dereferenced without a test.
  const auto write = [&](const auto& entry) { return Items(*Named(world.items, entry.first), entry.second); };
  return {{"name", name},
          {"gold", reward.gold},
          {"diamond", reward.diamonds},
          {"experience", reward.experience},
          {"experienceForPet", reward.petExperience},
          {"itemList", ListOf(reward.items, write)}};
}

Json LevelUp(const LevelCurve& curve, std::int64_t level, std::int64_t experience, Json bonus) {
  // Braced lists are evaluated from left to right, so "isBonus" looks at the bonus before the last
  // entry moves it away. Keep that order. At the top level "nextLevel" repeats the current level.
  return {{"currentLevel", level},
          {"nextLevel", curve.IsTop(level) ? level : level + 1},
          {"currentExperience", experience},
          {"nextExperience", curve.StepFrom(level)},
          {"result", true},
          {"isBonus", !bonus.is_null()},
          {"bonus", std::move(bonus)}};
}

Json PetUsers(const World& world, const Pet& pet) {
  // What the pet would gain from its next level, shown beside its current figures.
  const Item::Effect gain = pet.LevelGain(world.pets);
  Json record = Individual(world, pet);
  // Here the name is the pet's own, while PetWaiting and PetsBase show the species instead.
  record["name"] = pet.name;
  record["iq"] = pet.iq;
  record["experienceUp"] = world.pets.curve.StepFrom(pet.level);
  record["crystalUp"] = pet.CrystalsToLevel(world.pets);
  record["powerUp"] = gain.power;
  record["speedUp"] = gain.speed;
  return record;
}

Json PetWaiting(const World& world, const Pet& pet) {
  Json record = Individual(world, pet);
  record["name"] = pet.kind.species;
  return record;
}

// Describes the kind more than the individual: "id" is the species here, not the pet, and there is
// no owner or status.
Json PetsBase(const World& world, const Pet& pet) {
  Json record = Figures(pet);
  record["id"] = SpeciesId(world, pet);
  record["name"] = pet.kind.species;
  record["elementPets"] = pet.kind.element;
  return record;
}

Json PetList(const World& world, const std::vector<Pet>& pets) {
  // Keeps the order of the pets given; an empty collection becomes an empty list, not null.
  return ListOf(pets, [&](const Pet& pet) { return PetUsers(world, pet); });
}

}  // namespace wyldra::server::records
