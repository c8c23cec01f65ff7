#pragma once

#include "core/replies/ShopReplies.h"
#include "core/requests/RepositoryBase.h"
#include "platform/scene/Event.h"

namespace wyldra {

/// Loads the coin shop's offers, and opens the shop for a player who could not afford rings.
class ShopCoinRepository : public RepositoryBase {
 public:
  static constexpr char urlShopCoin[] = "/Shop/GetPackageCoinList";
  static inline Ref<ShopCoinRepository> Instance;

  ShopCoinReponse reponse;
  Ref<ClaimStatusPopup> claimStatusPopup;
  /// Raised when `reponse` has arrived.
  Event<> onLoaded;

  void Awake() override { Instance = this; }
  void Start() override { StartRoutine(GetShopGoldData()); }

 private:
  Routine GetShopGoldData();
};

}  // namespace wyldra
