#include "catching/requests/UseIncenseRepository.h"

#include <algorithm>
#include <sstream>

#include "core/SceneNames.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/ItemRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "core/replies/BaseReponse.h"
#include "platform/data/Json.h"
#include "platform/data/Preferences.h"
#include "platform/scene/Scenes.h"
#include "platform/text/DateTime.h"

namespace wyldra {
namespace {

/// "itemUserId countBefore unixSeconds" of a use whose outcome the game has not heard, empty otherwise.
constexpr char kUnconfirmedKey[] = "incenseUseUnconfirmed";

struct UnconfirmedUse {
  int itemUserId = 0;
  int countBefore = 0;
  std::int64_t usedAt = 0;
};

std::optional<UnconfirmedUse> LoadUnconfirmed() {
  UnconfirmedUse use;
  std::istringstream stored(Preferences::GetString(kUnconfirmedKey));
  if (!(stored >> use.itemUserId >> use.countBefore >> use.usedAt)) return std::nullopt;
  return use;
}

void SaveUnconfirmed(const UnconfirmedUse& use) {
  Preferences::SetString(kUnconfirmedKey, std::to_string(use.itemUserId) + ' ' +
                                              std::to_string(use.countBefore) + ' ' +
                                              std::to_string(use.usedAt));
  Preferences::Save();
}

void ForgetUnconfirmed() {
  Preferences::SetString(kUnconfirmedKey, "");
  Preferences::Save();
}

/// The inventory's stack as the incense's holder reads it; the duration is there for incense only.
struct IncenseStack {
  int id = 0;
  int quality = 0;
  std::string itemTypeChild;
  int durationForIncense = 0;

  JSON_MEMBERS(id, quality, itemTypeChild, durationForIncense)
};

int OwnedInBag(int itemUserId) {
  if (!ItemRepository::Instance) return 0;
  const auto& items = ItemRepository::Instance->reponses.data;
  const auto stack = std::ranges::find(items, itemUserId, &Items::id);
  return stack == items.end() ? 0 : stack->quality;
}

}  // namespace

void UseIncenseRepository::Start() {
  if (LoadUnconfirmed()) StartRoutine(SettleEarlierUse());
}

Routine UseIncenseRepository::UseIncenseAPI(int itemUserId) {
  SaveUnconfirmed({itemUserId, OwnedInBag(itemUserId), ToUnixSeconds(Clock::UtcNow())});
  const auto reply = co_await Post<UseIncenseRespone>(Query(urlUseIncense).Add("itemUserId", itemUserId));
  if (reply.Failed() || !reply) {
    reply.ReportFailure("Use incense error");
    claimStatusPopup->OpenPopUp(reply.FailureMessage());
    co_await SettleUnconfirmedUse();
    // The bag shows what the server holds.
    if (ItemRepository::Instance) ItemRepository::Instance->GetInventory();
    co_return;
  }
  ForgetUnconfirmed();
  respone = *reply;
  // A refusal has no duration: storing it would put out an incense that still burns.
  if (respone.IsError()) {
    claimStatusPopup->OpenPopUp(kServerError);
    co_return;
  }
  GamePlayerPrefs::getInstant().SaveTimeUseIncense(Clock::UtcNow(), respone.data.itemTypeChild,
                                                   respone.data.durationForIncense);
  Scenes::Load(kCatchScene);
}

Task<bool> UseIncenseRepository::SettleUnconfirmedUse() {
  const std::optional<UnconfirmedUse> use = LoadUnconfirmed();
  if (!use) co_return true;
  const auto inventory = co_await Get<Reply<std::vector<IncenseStack>>>(Query(ItemRepository::urlItem));
  if (inventory.ReportFailure("Use incense error") || !inventory || !inventory->IsOk()) co_return false;
  const auto stack = std::ranges::find(inventory->data, use->itemUserId, &IncenseStack::id);
  if (stack != inventory->data.end() && stack->quality < use->countBefore && stack->durationForIncense > 0) {
    GamePlayerPrefs::getInstant().SaveTimeUseIncense(FromUnixSeconds(use->usedAt), stack->itemTypeChild,
                                                     stack->durationForIncense);
  }
  ForgetUnconfirmed();
  co_return true;
}

Routine UseIncenseRepository::SettleEarlierUse() { co_await SettleUnconfirmedUse(); }

}  // namespace wyldra
