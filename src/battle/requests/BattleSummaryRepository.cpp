#include "battle/requests/BattleSummaryRepository.h"

#include "battle/requests/UnsavedBattleResults.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/Log.h"

namespace wyldra {
namespace {

constexpr char urlBattleSummary[] = "/Battle/GetBattleSumary";

}  // namespace

Routine BattleSummaryRepository::BattleSummaryAPI() {
  // Told once; the totals are then asked for again, quietly, until the server gives them.
  for (Ref<ClaimStatusPopup> tell = claimStatusPopup;; tell = {}) {
    const auto reply = co_await Post<BattleSummaryResponse>(Query(urlBattleSummary));
    if (!reply.Check("Battle Summary Error", tell)) {
      co_await WaitToResend();
      continue;
    }
    if (!reply->IsOk()) {
      // The road maps keep the totals that the server gave last.
      if (tell) tell->OpenPopUp(reply->desc);
      co_return;
    }
    response = *reply;
    Log::Info("TOTAL WIN :" + std::to_string(reply->data.totalPowerBattleWin));
    co_return;
  }
}

}  // namespace wyldra
