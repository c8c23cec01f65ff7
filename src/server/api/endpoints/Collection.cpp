/*
 * Lists, names, transfers, raises and feeds the pets a player owns. Each change loads the pet as a
 * local value, alters it and then saves or removes it, and the payments follow. Meals and games
 * differ only in how the item is found and then share CareFor. The replies that show a pet's
 * progress go through Progress, which reads the pet as it stands at that moment, so it has to come
 * after the changes.
 */
#include "server/api/Endpoints.h"
#include "server/api/Records.h"
#include "server/common/Refusal.h"
#include "server/common/Text.h"

namespace wyldra::server::endpoints {
namespace {

Json Progress(const Call& call, const Pet& pet, Json bonus) {
  return records::LevelUp(call.world.pets.curve, pet.level, pet.experience, std::move(bonus));
}

/// Spends one food or toy on a pet. Only a growth milestone counts as a bonus, since that opens a popup.
Json CareFor(Call& call, Pet pet, const Item& item, std::string_view counterName) {
  const PetRules& rules = call.world.pets;
  call.player.items.Take(item.name, 1);
  // Whole division counts the milestones already passed. With one every 100 mm, growth from 95 to
  // 130 moves the count from 0 to 1 and pays, while growth from 110 to 130 stays at 1 and does
  // not.
  const auto milestonesBefore = pet.growth / rules.milestoneMillimetres;
  pet.Apply(item.effect, rules);
  call.player.pets.Save(pet);
  call.player.Grant(rules.care);
  call.player.Count(counterName);

  if (pet.growth / rules.milestoneMillimetres == milestonesBefore) return Progress(call, pet, nullptr);
  call.player.Grant(rules.milestone);
  return Progress(call, pet, records::Bonus(call.world, "Milestone", rules.milestone));
}

}  // namespace

Json GetListPetOfUser(Call& call) { return records::PetList(call.world, call.player.pets.AllOwned()); }

Json GiveNameForPet(Call& call) {
  Pet pet = call.player.pets.Owned(call.query.Integer("petUserId"));
  pet.name = call.query.Text("petName");
  // Trimming serves only this test; the name is stored with its blanks as sent.
  if (Trim(pet.name).empty()) throw Refusal("The Pet Name field is required");
  call.player.pets.Save(pet);
  return records::PetUsers(call.world, pet);
}

Json TranferPet(Call& call) {
  const Pet pet = call.player.pets.Owned(call.query.Integer("petUserId"));
  call.player.pets.Remove(pet);
  // The local copy outlives the stored pet, so its kind still picks the reward and its level still
  // fills the reply.
  const Reward& reward = call.world.RarityOf(pet.kind).transferred;
  call.player.Grant(reward);
  return Progress(call, pet, records::Bonus(call.world, "Transfer", reward));
}

Json PetsLevelUp(Call& call) {
  const PetRules& rules = call.world.pets;
  Pet pet = call.player.pets.Owned(call.query.Integer("petId"));
  if (rules.curve.IsTop(pet.level)) throw Refusal("This pet is at the highest level");
  if (pet.experience < rules.curve.StepFrom(pet.level)) throw Refusal("This pet needs more experience");
  call.player.items.Take(kCrystal, pet.CrystalsToLevel(rules));

  // The step's cost and the gain are both read while the level is still the old one, so the
  // increment must stay last. With a step of 100, a pet at 130 experience keeps 30 towards the
  // next level.
  pet.experience -= rules.curve.StepFrom(pet.level);
  pet.Apply(pet.LevelGain(rules), rules);
  ++pet.level;
  call.player.pets.Save(pet);
  call.player.Grant(rules.levelUp);
  call.player.Count(counter::kPetLevels);
  return Progress(call, pet, records::Bonus(call.world, "LevelUp", rules.levelUp));
}

Json Feeding(Call& call) {
  const Pet pet = call.player.pets.Owned(call.query.Integer("petUserId"));
  const Item& item = call.player.items.ItemOfStack(call.query.Integer("itemUserId"));
  if (item.type != "Food") throw Refusal("This item is not food");
  return CareFor(call, pet, item, counter::kMeals);
}

Json PlayPests(Call& call) {
  const Pet pet = call.player.pets.Owned(call.query.Integer("petId"));
  // Unlike a meal, a game names the item's kind and not the player's stack of it.
  const Item* item = FindBy(call.world.items, &Item::id, call.query.Integer("itemId"));
  if (item == nullptr || item->type != "Play") throw Refusal("This item is not a toy");
  return CareFor(call, pet, *item, counter::kGames);
}

}  // namespace wyldra::server::endpoints
