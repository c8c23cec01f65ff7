#pragma once

#include <utility>

#include "core/popups/ClaimStatusPopup.h"
#include "startup/signin/BonusRefChecking.h"

namespace wyldra {

/// Tells the player once, when the hub starts, that the referral claim after their registration failed.
class BonusRefNotPaidNotice : public Component {
 public:
  static constexpr char kReferralNotPaid[] =
      "Your account is ready, but the gift for your friend's code could not be paid.";

  Ref<ClaimStatusPopup> claimStatusPopup;

  void Start() override {
    const Ref<BonusRefChecking> referral = FindByType<BonusRefChecking>();
    if (referral && std::exchange(referral->claimFailed, false))
      claimStatusPopup->OpenLocalized(kReferralNotPaid);
  }
};

}  // namespace wyldra
