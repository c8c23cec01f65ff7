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

namespace wyldra {

namespace {

constexpr int kFirstTransaction = 100000;
constexpr int kLastTransaction = 999998;

}  // namespace

Routine BonusAdsRepository::BonusAdsAPI(std::string actionType) {
  const int transaction = Random::Between(kFirstTransaction, kLastTransaction);
  const int playerId = GamePlayerPrefs::getInstant().GetUserInfo()->id;
  const auto reply = co_await Post<BonusAdsRespone>(Query(urlBonusAds)
                                                        .Add("transactionId", transaction)
                                                        .Add("actionType", actionType)
                                                        .Sign("checkSum", playerId, transaction, actionType));
  if (!reply.Check("error")) co_return;
  respone = *reply;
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
