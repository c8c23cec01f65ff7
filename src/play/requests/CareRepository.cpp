#include "play/requests/CareRepository.h"

#include <algorithm>
#include <string>

#include "core/player/ItemRepository.h"
#include "core/player/PetStorageRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/Log.h"
#include "platform/text/Culture.h"
#include "play/items/ItemSwipe.h"
#include "play/items/ItemUsing.h"

namespace wyldra {

bool CareRepository::Accepted(const Outcome<Reply<LevelUpDto>>& reply, std::string_view logLine,
                              const Ref<ItemSwipe>& thrown) {
  if (!reply.ReportFailure(logLine, claimStatusPopup)) {
    if (reply && reply->IsOk()) return true;
    if (reply) Log::Error(std::string(logLine) + ": refused, " + reply->desc);
    claimStatusPopup->OpenPopUp(reply ? kServerError : kNetworkError);
  }
  if (thrown) thrown->Refuse();
  PetStorageRepository::Instance->ResetPetStorage();
  StartRoutine(ReloadCount());
  return false;
}

Routine CareRepository::ReloadCount() {
  const std::string stack = ItemUsing::instance->id;
  const auto reply = co_await Get<ItemReponses>(Query(ItemRepository::urlItem));
  if (!reply.Check("Inventory error") || !reply->IsOk()) co_return;
  ItemRepository::Instance->reponses = *reply;
  // The player may have picked another item meanwhile.
  if (ItemUsing::instance->id != stack) co_return;
  const int id = Culture::ParseInt(stack).value_or(0);
  const auto found = std::ranges::find(reply->data, id, &Items::id);
  ItemUsing::instance->SetQuanlity(std::to_string(found == reply->data.end() ? 0 : found->quality));
}

}  // namespace wyldra
