#include "play/requests/CareRepository.h"

#include <algorithm>
#include <string>

#include "core/player/ItemRepository.h"
#include "core/player/PetStorageRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/input/Input.h"
#include "platform/text/Culture.h"
#include "play/items/ItemSwipe.h"
#include "play/items/ItemUsing.h"
#include "play/panels/TutorialPlayWithPet.h"

namespace wyldra {

namespace {

/// Between reloads that found the server out of reach.
constexpr float kRetrySeconds = 10;

}  // namespace

bool CareRepository::Accepted(const Outcome<Reply<LevelUpDto>>& reply, std::string_view logLine,
                              const Ref<ItemSwipe>& thrown) {
  if (reply.Accepted(logLine, claimStatusPopup)) {
    // The first throw that the server took ends the tutorial; one it did not take leaves it to the next.
    TutorialPlayWithPet::Finish();
    return true;
  }
  if (thrown) thrown->Refuse();
  needsSettling = true;
  if (!isSettling) StartRoutine(SettleWithServer());
  return false;
}

Routine CareRepository::SettleWithServer() {
  isSettling = true;
  while (needsSettling) {
    co_await WaitUntil([] { return Input::IsInternetReachable(); });
    needsSettling = false;
    const bool settled = co_await ReloadPetAndCount();
    if (!settled) {
      needsSettling = true;
      co_await WaitForSeconds(kRetrySeconds);
    }
  }
  isSettling = false;
}

Task<bool> CareRepository::ReloadPetAndCount() {
  const bool hasPets = co_await PetStorageRepository::Instance->ResetPetStorageQuietly();
  const std::string stack = ItemUsing::instance->id;
  const auto reply = co_await Get<ItemReponses>(Query(ItemRepository::urlItem));
  if (!reply.Check("Inventory error") || !reply->IsOk()) co_return false;
  ItemRepository::Instance->reponses = *reply;
  // The player may have picked another item meanwhile.
  if (ItemUsing::instance->id == stack) {
    const int id = Culture::ParseInt(stack).value_or(0);
    const auto found = std::ranges::find(reply->data, id, &Items::id);
    ItemUsing::instance->SetQuanlity(std::to_string(found == reply->data.end() ? 0 : found->quality));
  }
  co_return hasPets;
}

}  // namespace wyldra
