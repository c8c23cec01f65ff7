#include "battle/requests/BattleSummaryRepository.h"

#include "platform/Log.h"

namespace wyldra {
namespace {

constexpr char urlBattleSummary[] = "/Battle/GetBattleSumary";

}  // namespace

Routine BattleSummaryRepository::BattleSummaryAPI() {
  const auto reply = co_await Post<BattleSummaryResponse>(Query(urlBattleSummary));
  if (!reply.Check("Battle Summary Error", claimStatusPopup)) co_return;
  response = *reply;
  Log::Info("TOTAL WIN :" + std::to_string(reply->data.totalPowerBattleWin));
}

}  // namespace wyldra
