#pragma once

#include <utility>

#include "collection/BonusCanvasControl.h"
#include "core/popups/ClaimStatusPopup.h"
#include "startup/signin/BonusRefChecking.h"

namespace wyldra {

/// Shows the referral bonus when the hub starts with the referral flag set, and says so once when the claim
/// failed.
class BonusRefShowPopup : public Component {
 public:
  static constexpr char kReferralNotPaid[] =
      "Your account is ready, but the gift for your friend's code could not be paid.";

  Ref<BonusCanvasControl> bonusCanvasControl;
  Ref<ClaimStatusPopup> claimStatusPopup;

  void Start() override {
    const Ref<BonusRefChecking> bonusRefChecking = FindByType<BonusRefChecking>();
    if (!bonusRefChecking) return;
    if (bonusRefChecking->refCode) bonusCanvasControl->OpenPopUpBonusRefCode();
    if (std::exchange(bonusRefChecking->claimFailed, false))
      claimStatusPopup->OpenLocalized(kReferralNotPaid);
  }
};

}  // namespace wyldra
