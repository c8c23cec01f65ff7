#include "traps/requests/ItemTrapRepository.h"

#include "core/player/ItemRepository.h"
#include "traps/TrapSceneController.h"

namespace wyldra {

Routine ItemTrapRepository::GetItemData() {
  // Asked until it comes, so that the counts in hand are the server's. A refusal lists nothing, and without
  // its item the next trap could not be reported.
  const ItemReponses reply =
      co_await GetUntilAccepted<ItemReponses>(Query(ItemRepository::urlItem), "error", claimStatusPopup);
  response = reply;
  for (const Items& item : response.data) {
    if (TrapSupply* supply = trapSceneController->SupplyOf(item.name)) {
      supply->trapNumClient = supply->TrapCount = item.quality;
    }
  }
  trapSceneController->ShowTextCountTrap();
}

}  // namespace wyldra
