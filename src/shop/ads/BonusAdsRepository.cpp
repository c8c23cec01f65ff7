#include "shop/ads/BonusAdsRepository.h"

#include "catching/rings/RingCount.h"
#include "core/SceneNames.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "core/records/Vocabulary.h"
#include "platform/math/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/LocalizedText.h"
#include "shop/ServerFigures.h"

namespace wyldra {

namespace {

constexpr int kFirstTransaction = 100000;
constexpr int kLastTransaction = 999998;
/// A claim that hears nothing is sent again, the wait growing by this each time, up to three sends in all.
constexpr float kSecondsBeforeRetry = 2;
constexpr int kClaimAttempts = 3;

}  // namespace

Routine BonusAdsRepository::BonusAdsAPI(std::string actionType) {
  // Every try names the same transaction, so the server pays it once however many of them reach it.
  const int transaction = Random::Between(kFirstTransaction, kLastTransaction);
  const int playerId = GamePlayerPrefs::getInstant().GetUserInfo()->id;
  for (int attempt = 1;; ++attempt) {
    const auto reply =
        co_await Post<BonusAdsRespone>(Query(urlBonusAds)
                                           .Add("transactionId", transaction)
                                           .Add("actionType", actionType)
                                           .Sign("checkSum", playerId, transaction, actionType));
    if (reply) {
      co_await Receive(*reply, attempt > 1);
      co_return;
    }
    reply.ReportFailure("error");
    if (attempt == kClaimAttempts) {
      claimStatusPopup->OpenPopUp(reply.FailureMessage());
      co_await ShowServerFigures();
      co_return;
    }
    co_await WaitForSeconds(kSecondsBeforeRetry * static_cast<float>(attempt));
  }
}

Task<void> BonusAdsRepository::Receive(BonusAdsRespone reply, bool afterLostReply) {
  respone = std::move(reply);
  // A refusal after a lost reply is most likely the server saying that it has paid already.
  if (afterLostReply && !respone.IsOk()) {
    co_await ShowServerFigures();
    co_return;
  }
  if (Scenes::ActiveName() == kMainScene) UserInforRepository::Instance->GetUserInformation();
  for (const Items& item : respone.data.itemList) {
    if (item.name == kRing) ReceiveRings(item.amount);
  }
}

void BonusAdsRepository::ReceiveRings(int amount) {
  // Only the catch scene counts rings; elsewhere the server keeps them until then.
  if (RingCount::instants) RingCount::instants->AddBuyRing(amount);
  const std::string message = "You have received " + std::to_string(amount) + " rings";
  claimStatusPopup->OpenPopUp(message);
  if (!localizedString) return;
  // The entry for ten names its amount, so any other amount takes the entry that is told it.
  if (message == kReceivedRings) return localizedString->SetEntry(kBattleSceneTable, message);
  localizedString->string.SetVariable("amount", std::to_string(amount));
  localizedString->SetEntry(kBattleSceneTable, "You have received {amount} rings");
}

}  // namespace wyldra
