#include "shop/ads/BonusAdsRepository.h"

#include <algorithm>
#include <vector>

#include "catching/rings/RingCount.h"
#include "core/SceneNames.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "core/popups/PopupTurns.h"
#include "core/records/Vocabulary.h"
#include "platform/math/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/text/DateTime.h"
#include "platform/ui/LocalizedText.h"
#include "shop/ServerFigures.h"

namespace wyldra {

namespace {

constexpr int kFirstTransaction = 100000;
constexpr int kLastTransaction = 999998;
/// A claim that hears nothing is sent again, the wait growing by this each time, up to three sends in all.
constexpr float kSecondsBeforeRetry = 2;
constexpr int kClaimAttempts = 3;
/// A send that takes this long before it fails is told without waiting for the tries after it.
constexpr double kLongestQuietSeconds = 10;
/// The server takes a transaction number again once a day has passed since it paid, so a claim is sent
/// again only well within that.
constexpr double kLongestResendSeconds = 20 * 3600;

/// The claims still to be answered, as written.
std::vector<std::string> Kept() { return GamePlayerPrefs::getInstant().GetUnpaidAdvertClaims(); }

void Store(const std::vector<std::string>& lines) {
  GamePlayerPrefs::getInstant().SaveUnpaidAdvertClaims(lines);
}

void Keep(const std::string& claim) {
  std::vector<std::string> lines = Kept();
  if (std::ranges::find(lines, claim) == lines.end()) lines.push_back(claim);
  Store(lines);
}

void Forget(const std::string& claim) {
  std::vector<std::string> lines = Kept();
  if (std::erase(lines, claim) > 0) Store(lines);
}

}  // namespace

void BonusAdsRepository::BonusAds(std::string actionType) {
  // Every try names the same transaction, so the server pays it once however many of them reach it.
  Claim claim{.playerId = GamePlayerPrefs::getInstant().GetUserInfo()->id,
              .transactionId = Random::Between(kFirstTransaction, kLastTransaction),
              .actionType = std::move(actionType),
              .earnedAt = static_cast<double>(ToUnixSeconds(Clock::UtcNow()))};
  Keep(json::Write(claim));
  StartRoutine(BonusAdsAPI(std::move(claim), false));
}

void BonusAdsRepository::Start() { StartRoutine(SendKeptClaims()); }

Routine BonusAdsRepository::SendKeptClaims() {
  // Until this run holds the player's record, the stored one may be another account's.
  co_await WaitUntil([] { return GamePlayerPrefs::getInstant().IsPlayerConfirmed(); });
  const int player = GamePlayerPrefs::getInstant().PlayerId();
  const auto now = static_cast<double>(ToUnixSeconds(Clock::UtcNow()));
  for (const std::string& line : Kept()) {
    const std::optional<Claim> claim = json::Read<Claim>(line);
    // Sent again after so long, a claim that was paid might be paid a second time.
    if (!claim || now - claim->earnedAt > kLongestResendSeconds) {
      Forget(line);
      continue;
    }
    // A claim of another account waits for that account's return.
    if (claim->playerId == player) StartRoutine(BonusAdsAPI(*claim, true));
  }
}

Routine BonusAdsRepository::BonusAdsAPI(Claim claim, bool resent) {
  bool told = false;
  for (int attempt = 1;; ++attempt) {
    const double sentAt = Time::Now();
    const auto reply = co_await Post<BonusAdsRespone>(
        Query(urlBonusAds)
            .Add("transactionId", claim.transactionId)
            .Add("actionType", claim.actionType)
            .Sign("checkSum", claim.playerId, claim.transactionId, claim.actionType));
    if (reply) {
      Forget(json::Write(claim));
      co_await Receive(*reply, resent || attempt > 1);
      co_return;
    }
    reply.ReportFailure("error");
    // A quick failure is tried again before the player hears of it; a send that has kept them waiting, or
    // the last, is told at once, and the tries go on quietly.
    const bool waitedLong = Time::Now() - sentAt >= kLongestQuietSeconds;
    if (!told && (waitedLong || attempt == kClaimAttempts)) {
      told = true;
      // Offline, the token check has said so already.
      if (!(reply.offlineTold && reply.response.IsTransportError())) Tell(reply.FailureMessage(), resent);
    }
    if (attempt == kClaimAttempts) {
      co_await ShowServerFigures();
      co_return;
    }
    co_await WaitForSeconds(kSecondsBeforeRetry * static_cast<float>(attempt));
  }
}

void BonusAdsRepository::Tell(const std::string& message, bool resent) {
  // A claim sent again as a scene opens did not come of a tap here, so it waits for the player's popups.
  if (!resent) return claimStatusPopup->OpenPopUp(message);
  PopupTurns::OpenWhenFree(*this, [this, message] { claimStatusPopup->OpenPopUp(message); });
}

Task<void> BonusAdsRepository::Receive(BonusAdsRespone reply, bool afterLostReply) {
  respone = std::move(reply);
  if (!respone.IsOk()) {
    // A refusal after a lost reply is most likely the server saying that it has paid already; any other is
    // told in the server's words.
    if (!afterLostReply) claimStatusPopup->OpenPopUp(respone.desc);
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
