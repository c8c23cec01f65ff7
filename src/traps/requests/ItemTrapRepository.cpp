#include "traps/requests/ItemTrapRepository.h"

#include "core/player/ItemRepository.h"
#include "traps/TrapSceneController.h"

namespace wyldra {

Routine ItemTrapRepository::GetItemData() {
  // Told once; then asked again quietly, so that the counts in hand are the server's. A refusal lists
  // nothing, and without its item the next trap could not be reported.
  Ref<ClaimStatusPopup> tell = claimStatusPopup;
  while (true) {
    const auto reply = co_await Get<ItemReponses>(Query(ItemRepository::urlItem));
    if (reply.Accepted("error", tell)) {
      response = *reply;
      break;
    }
    tell = {};
    co_await PauseBeforeRetry();
  }
  for (const Items& item : response.data) {
    if (TrapSupply* supply = trapSceneController->SupplyOf(item.name)) {
      supply->trapNumClient = supply->TrapCount = item.quality;
    }
  }
  trapSceneController->ShowTextCountTrap();
}

}  // namespace wyldra
