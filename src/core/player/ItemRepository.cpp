/*
 * Fetches the inventory and passes it to the hub's panel and the ring counter, numbering the loads
 * so that a late reply cannot replace a newer list.
 */
#include "core/player/ItemRepository.h"

#include <algorithm>

#include "core/SceneNames.h"
#include "core/popups/ClaimStatusPopup.h"
#include "core/records/Vocabulary.h"
#include "platform/Log.h"
#include "platform/scene/Scenes.h"

namespace wyldra {

void ItemRepository::Start() {
  if (Scenes::ActiveName() != kMainScene) GetInventory();
}

Routine ItemRepository::GetItemData() {
  const int number = reloads.Next();
  const auto reply = co_await Get<ItemReponses>(Query(urlItem));
  if (!reply.Check("error", claimStatusPopup)) co_return;
  // Only an OK reply is tested against the order; an error reply goes on, to be kept and shown in
  // the popup.
  if (reply->IsOk() && !reloads.Take(number)) {
    Log::Info("Inventory: a newer list has come already");
    co_return;
  }
  reponses = *reply;
  if (reponses.IsError()) claimStatusPopup->OpenPopUp(reponses.desc);
  if (reponses.IsOk() && Scenes::ActiveName() == kMainScene) inventoryController->OpenInventoryCanvas();

  const auto ring = std::ranges::find(reponses.data, kRing, &Items::name);
  if (ringCount && ring != reponses.data.end()) ringCount->SetRings(ring->id, ring->quality);
}

}  // namespace wyldra
