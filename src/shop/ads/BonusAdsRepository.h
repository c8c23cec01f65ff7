#pragma once

#include <string>

#include "core/replies/ShopReplies.h"
#include "core/requests/RepositoryBase.h"
#include "platform/data/Json.h"

namespace wyldra {

class LocalizedText;

/// Claims the reward for a watched advert or a shared screenshot.
class BonusAdsRepository : public RepositoryBase {
 public:
  static constexpr char urlBonusAds[] = "/BonusAds/BonusAds";

  BonusAdsRespone respone;
  Ref<ClaimStatusPopup> claimStatusPopup;
  /// The message popup's binding.
  Ref<LocalizedText> localizedString;

  void BonusAds(std::string actionType);
  /// Sends again the claims that an earlier scene or run left without a readable reply.
  void Start() override;

 private:
  struct Claim {
    int playerId = 0;
    int transactionId = 0;
    std::string actionType;
    /// When the advert paid off, in Unix seconds.
    double earnedAt = 0;

    JSON_MEMBERS(playerId, transactionId, actionType, earnedAt)
  };

  /// Sends the claim again when no readable reply comes, and tells the player once. The claim is kept on the
  /// device until a reply is read, so that one that this scene leaves behind is sent again by the next.
  Routine BonusAdsAPI(Claim claim, bool resent);
  /// Sends again the player's claims, once the run has confirmed who the player is.
  Routine SendKeptClaims();
  Task<void> Receive(BonusAdsRespone reply, bool afterLostReply);
  void Tell(const std::string& message, bool resent);
  void ReceiveRings(int amount);
};

}  // namespace wyldra
