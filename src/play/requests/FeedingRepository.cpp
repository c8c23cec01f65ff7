/*
 * Posts a feeding request and, once the server has taken it, keeps the reply, opens the bonus
 * popup if the reply grants one, and asks for the inventory again. Accepted deals with refusals
 * and failures, so none of these steps runs after one.
 */
#include "play/requests/FeedingRepository.h"

#include "collection/BonusCanvasControl.h"
#include "core/player/ItemRepository.h"
#include "core/player/PetIsPlaying.h"
#include "play/PlayNames.h"
#include "play/items/ItemUsing.h"

namespace wyldra {
namespace {

constexpr char urlFeeding[] = "/Pets/Feeding";

}  // namespace

void FeedingRepository::Start() { bonusCanvasControl = FindOn<BonusCanvasControl>(PlayObject::kBonusPopup); }

Routine FeedingRepository::SendFeeding(Ref<ItemSwipe> thrown) {
  // Both ids are read before the wait, so switching the pet or item meanwhile does not change this
  // request.
  const auto reply = co_await Post<FeedingRespone>(Query(urlFeeding)
                                                       .Add("petUserId", PetIsPlaying::instance->id)
                                                       .Add("itemUserId", ItemUsing::instance->id));
  if (!Accepted(reply, "Feeding error", thrown)) co_return;
  respone = *reply;
  if (respone.data.isBonus) bonusCanvasControl->OpenPopupBonusPetHeightByFeeding();
  ItemRepository::Instance->GetInventory();
}

}  // namespace wyldra
