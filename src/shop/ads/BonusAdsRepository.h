#pragma once

#include <string>

#include "core/replies/ShopReplies.h"
#include "core/requests/RepositoryBase.h"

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

  void BonusAds(std::string actionType) { StartRoutine(BonusAdsAPI(std::move(actionType))); }

 private:
  /// Sends the claim again when no readable reply comes, then tells the player.
  Routine BonusAdsAPI(std::string actionType);
  Task<void> Receive(BonusAdsRespone reply, bool afterLostReply);
  void ReceiveRings(int amount);
};

}  // namespace wyldra
