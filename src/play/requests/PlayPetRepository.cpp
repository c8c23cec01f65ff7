/*
 * Posts a play request for the current pet and toy; a reply that the server accepted is kept, may
 * open the bonus popup, and leads to a fresh inventory.
 */
#include "play/requests/PlayPetRepository.h"

#include "collection/BonusCanvasControl.h"
#include "core/player/ItemRepository.h"
#include "core/player/PetIsPlaying.h"
#include "platform/ui/LocalizedText.h"
#include "play/PlayNames.h"
#include "play/items/ItemUsing.h"

namespace wyldra {
namespace {

constexpr char urlPlayPet[] = "/Pets/PlayPests";

}  // namespace

void PlayPetRepository::Start() { bonusCanvasControl = FindOn<BonusCanvasControl>(PlayObject::kBonusPopup); }

Routine PlayPetRepository::SendPlay(Ref<ItemSwipe> thrown) {
  // Sends the item's `itemId`, where feeding sends its `id`.
  const auto reply = co_await Post<PlayPetResponses>(
      Query(urlPlayPet).Add("petId", PetIsPlaying::instance->id).Add("itemId", ItemUsing::instance->itemId));
  if (!Accepted(reply, "Play error", thrown)) {
    // Comes after Accepted, which reports through the popup, so that the bound text is refreshed
    // for that message.
    localizedString->Refresh();
    co_return;
  }
  reponses = *reply;
  if (reponses.data.isBonus) bonusCanvasControl->OpenPopupBonusPetHeightByPlay();
  ItemRepository::Instance->GetInventory();
}

}  // namespace wyldra
