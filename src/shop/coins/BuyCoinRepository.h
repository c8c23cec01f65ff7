#pragma once

#include "core/replies/ShopReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class GoldButtonController;
class PopUpSuccess;

/// Exchanges diamonds for the gold of the entry that it sits on.
class BuyCoinRepository : public RepositoryBase {
 public:
  static constexpr char urlBuyCoin[] = "/Shop/BuyCoin";

  BuyCoinResponse response;

  void BuyCoinButton() { StartRoutine(BuyCoin()); }

  void Start() override;

 private:
  Routine BuyCoin();

  Ref<PopUpSuccess> popUpSuccessScripts;
  /// The scene's message popup, for a reply that never came.
  Ref<ClaimStatusPopup> claimStatusPopup;
  Ref<GoldButtonController> buttonController;
};

}  // namespace wyldra
