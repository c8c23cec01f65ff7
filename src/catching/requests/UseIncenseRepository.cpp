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

/// "itemUserId countBefore unixSeconds playerId" of a use whose outcome the game has not heard, empty
/// otherwise.
constexpr char kUnconfirmedKey[] = "incenseUseUnconfirmed";

struct UnconfirmedUse {
  int itemUserId = 0;
  int countBefore = 0;
  std::int64_t usedAt = 0;
};

/// A note of another player who signed in on the phone reads as none: that player's stack tells nothing of
/// it.
std::optional<UnconfirmedUse> LoadUnconfirmed() {
  UnconfirmedUse use;
  int playerId = 0;
  std::istringstream stored(Preferences::GetString(kUnconfirmedKey));
  if (!(stored >> use.itemUserId >> use.countBefore >> use.usedAt >> playerId) ||
      playerId != GamePlayerPrefs::getInstant().PlayerId()) {
    return std::nullopt;
  }
  return use;
}

void SaveUnconfirmed(const UnconfirmedUse& use) {
  Preferences::SetString(kUnconfirmedKey, std::to_string(use.itemUserId) + ' ' +
                                              std::to_string(use.countBefore) + ' ' +
                                              std::to_string(use.usedAt) + ' ' +
                                              std::to_string(GamePlayerPrefs::getInstant().PlayerId()));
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
  if (!Preferences::GetString(kUnconfirmedKey).empty()) StartRoutine(SettleEarlierUse());
}

Routine UseIncenseRepository::UseIncenseAPI(int itemUserId) {
  // A second use while one is under way could not tell which of them the server's count shows.
  if (isUsing) co_return;
  isUsing = true;
  co_await Use(itemUserId);
  isUsing = false;
}

Task<void> UseIncenseRepository::Use(int itemUserId) {
  int countBefore = OwnedInBag(itemUserId);
  if (LoadUnconfirmed()) {
    // An earlier use not yet settled is settled first: its note would otherwise give way to this one, and an
    // incense that the server spent would never burn.
    const std::optional<int> held = co_await SettleUnconfirmedUse(itemUserId);
    if (!held) {
      if (ItemRepository::Instance) ItemRepository::Instance->GetInventory();
      co_return;
    }
    countBefore = *held;
  }
  SaveUnconfirmed({itemUserId, countBefore, ToUnixSeconds(Clock::UtcNow())});
  const auto reply = co_await Post<UseIncenseRespone>(Query(urlUseIncense).Add("itemUserId", itemUserId));
  if (reply.Failed() || !reply) {
    reply.ReportFailure("Use incense error");
    claimStatusPopup->OpenPopUp(reply.FailureMessage());
    co_await SettleUnconfirmedUse(itemUserId, false);
    // The bag shows what the server holds.
    if (ItemRepository::Instance) ItemRepository::Instance->GetInventory();
    co_return;
  }
  ForgetUnconfirmed();
  respone = *reply;
  // A refusal has no duration: storing it would put out an incense that still burns.
  if (!respone.IsOk()) {
    RawOutcome::TellRefusal("Use incense error", respone.desc, claimStatusPopup);
    co_return;
  }
  GamePlayerPrefs::getInstant().SaveTimeUseIncense(Clock::UtcNow(), respone.data.itemTypeChild,
                                                   respone.data.durationForIncense);
  Scenes::Load(kCatchScene);
}

Task<std::optional<int>> UseIncenseRepository::SettleUnconfirmedUse(int stackToCount, bool tellFailure) {
  const auto inventory = co_await Get<Reply<std::vector<IncenseStack>>>(Query(ItemRepository::urlItem));
  if (inventory.ReportFailure("Use incense error") || !inventory || !inventory->IsOk()) {
    if (tellFailure && claimStatusPopup) claimStatusPopup->OpenPopUp(inventory.FailureMessage());
    co_return std::nullopt;
  }
  const auto stackOf = [&](int itemUserId) {
    return std::ranges::find(inventory->data, itemUserId, &IncenseStack::id);
  };
  if (const std::optional<UnconfirmedUse> use = LoadUnconfirmed()) {
    const auto stack = stackOf(use->itemUserId);
    if (stack != inventory->data.end() && stack->quality < use->countBefore &&
        stack->durationForIncense > 0) {
      GamePlayerPrefs::getInstant().SaveTimeUseIncense(FromUnixSeconds(use->usedAt), stack->itemTypeChild,
                                                       stack->durationForIncense);
    }
  }
  // Another player's note goes too.
  ForgetUnconfirmed();
  const auto counted = stackOf(stackToCount);
  co_return counted == inventory->data.end() ? 0 : counted->quality;
}

Routine UseIncenseRepository::SettleEarlierUse() {
  // Until the server has named the player whose token is held, the stored player may be the one before.
  co_await WaitUntil([] { return GamePlayerPrefs::getInstant().IsPlayerConfirmed(); });
  // A use begun meanwhile settles it first; another player's note waits aside for them.
  if (isUsing || !LoadUnconfirmed()) co_return;
  isUsing = true;
  co_await SettleUnconfirmedUse(0, false);
  isUsing = false;
}

}  // namespace wyldra
