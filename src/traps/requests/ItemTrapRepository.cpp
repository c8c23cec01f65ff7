#include "traps/requests/ItemTrapRepository.h"

#include "core/player/ItemRepository.h"
#include "traps/TrapSceneController.h"

namespace wyldra {

Routine ItemTrapRepository::GetItemData() {
  const auto reply = co_await Get<ItemReponses>(Query(ItemRepository::urlItem));
  // A refusal lists nothing, and without its item the next trap could not be reported.
  if (!reply.Check("error", claimStatusPopup) || reply->IsError()) co_return;
  response = *reply;
  for (const Items& item : response.data) {
    if (TrapSupply* supply = trapSceneController->SupplyOf(item.name)) {
      supply->trapNumClient = supply->TrapCount = item.quality;
    }
  }
  trapSceneController->ShowTextCountTrap();
}

}  // namespace wyldra
