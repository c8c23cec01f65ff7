#include "catching/requests/UseRingRepository.h"

#include <algorithm>

#include "catching/CatchTutorial.h"
#include "catching/rings/RingCount.h"
#include "catching/rings/UnreportedRings.h"
#include "core/SceneNames.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/ItemRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "core/replies/BaseReponse.h"
#include "core/replies/ShopReplies.h"
#include "platform/Log.h"
#include "platform/scene/Scenes.h"

namespace wyldra {

void UseRingRepository::UseRing() { StartRoutine(GetUseRing()); }

void UseRingRepository::Start() {
  if (!ringCount) StartRoutine(ReportEarlierRings());
}

Task<bool> UseRingRepository::ReportRings() {
  if (isReporting) co_return false;
  isReporting = true;
  const bool reported = co_await Report();
  isReporting = false;
  co_return reported;
}

Task<bool> UseRingRepository::Report() {
  UnreportedRings rings = UnreportedRings::Load();
  // Until the inventory has arrived the counter knows no stack, and the stored one stands.
  if (ringCount && ringCount->id != 0) rings.itemUserId = ringCount->id;
  if (rings.inDoubt) {
    const std::optional<bool> taken = co_await ServerTookThem(rings.itemUserId, rings.left);
    if (!taken) co_return false;
    if (*taken) {
      UnreportedRings::Load().Settle(rings.thrown);
      if (ringCount) ringCount->ringUsed = std::max(ringCount->ringUsed - rings.thrown, 0);
      co_return true;
    }
  }

  const int thrown = rings.thrown;
  const Query query = Query(urlUseRing).Add("quanlity", thrown).Add("itemUserId", rings.itemUserId);
  Log::Info(query.Parameters());
  if (thrown > 0) {
    // Kept before the send: a game killed while it is under way cannot know whether the server took them.
    rings.inDoubt = true;
    rings.Save();
  }
  // A refusal took nothing, and a reply that cannot be read leaves them in doubt: either way they stay.
  const auto outcome = co_await Post<BaseReponse>(query);
  if (!outcome.Accepted("error", claimStatusPopup)) co_return false;
  UnreportedRings::Load().Settle(thrown);
  if (ringCount) ringCount->ringUsed -= thrown;
  co_return true;
}

Task<std::optional<bool>> UseRingRepository::ServerTookThem(int itemUserId, int left) {
  const auto inventory = co_await Get<ItemReponses>(Query(ItemRepository::urlItem));
  if (inventory.ReportFailure("error", claimStatusPopup)) co_return std::nullopt;
  if (!inventory || !inventory->IsOk()) {
    if (claimStatusPopup) claimStatusPopup->OpenPopUp(kServerError);
    co_return std::nullopt;
  }
  const auto stack = std::ranges::find(inventory->data, itemUserId, &Items::id);
  co_return stack != inventory->data.end() && stack->quality == left;
}

bool UseRingRepository::HasRingsToReport() const { return ringCount->ringUsed > 0; }

Routine UseRingRepository::GetUseRing() {
  const bool reported = co_await ReportRings();
  if (!reported) co_return;
  CatchTutorial::Finish();
  Banner::Remove();
  Scenes::Load(kLoadingScene);
}

Routine UseRingRepository::ReportEarlierRings() {
  // Until the server has named the player whose token is held, the stored player may be the one before.
  co_await WaitUntil([] { return GamePlayerPrefs::getInstant().IsPlayerConfirmed(); });
  const UnreportedRings rings = UnreportedRings::Load();
  // Forgets the rings of another player.
  if (rings.thrown == 0) co_return rings.Save();
  co_await ReportRings();
}

}  // namespace wyldra
