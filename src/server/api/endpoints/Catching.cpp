/*
 * Hands out wild pets, turns them into owned ones and spends the items used around a catch.
 * PetGenerate stores the pet it rolls, and CatchPet later loads that stored pet by id, so a catch
 * has to name a pet that was generated first. Incense and rings are looked up through the player's
 * stack but taken from the inventory by item name.
 */
#include "server/api/Endpoints.h"
#include "server/api/Records.h"
#include "server/common/Refusal.h"

namespace wyldra::server::endpoints {

Json PetGenerate(Call& call) {
  call.signature.Require({call.signature.Date(), call.player.Account().Text("device_id"), call.player.id});
  Dice dice = call.player.DiceFor("wild");
  Pet pet = Pet::RollAny(call.world, dice);
  pet.wild = true;
  return records::PetWaiting(call.world, call.player.pets.Add(pet));
}

Json CatchPet(Call& call) {
  const Id id = call.query.Integer("petWaitingId");
  call.signature.Require({id, call.player.Account().Text("device_id"), call.player.id});
  Pet pet = call.player.pets.Wild(id);
  // The pet here is a local copy, so the cleared flag reaches storage only through the Save below.
  pet.wild = false;
  call.player.pets.Save(pet);

  const Reward& reward = call.world.RarityOf(pet.kind).caught;
  call.player.Grant(reward);
  call.player.Count(counter::kCatches);
  return {{"petUsers", records::PetUsers(call.world, pet)},
          {"bonus", records::Bonus(call.world, "CapturePets", reward)}};
}

Json UseIncense(Call& call) {
  const Item& item = call.player.items.ItemOfStack(call.query.Integer("itemUserId"));
  if (item.burnSeconds == 0) throw Refusal("This item is not incense");
  call.player.items.Take(item.name, 1);
  return {{"durationForIncense", item.burnSeconds}, {"itemType", item.type}, {"itemTypeChild", item.kind}};
}

Json UseRing(Call& call) {
  const auto thrown = call.query.Integer("quanlity");
  const Id stackId = call.query.Integer("itemUserId");
  // A client that leaves before its inventory has arrived knows no stack, and has thrown nothing.
  if (thrown != 0 || stackId != 0) {
    if (call.player.items.ItemOfStack(stackId).name != kRing) throw Refusal("This item is not a ring");
    call.player.items.Take(kRing, thrown);
  }
  // The reply is the bare number of rings left, also when both numbers were zero and nothing was
  // taken.
  return call.player.items.Count(kRing);
}

}  // namespace wyldra::server::endpoints
