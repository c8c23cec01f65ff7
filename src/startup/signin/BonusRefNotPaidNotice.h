#pragma once

#include <utility>

#include "core/popups/ClaimStatusPopup.h"
#include "startup/signin/BonusRefChecking.h"

namespace wyldra {

/// Tells the player once, when the hub starts, why the referral claim after their registration brought no
/// bonus.
class BonusRefNotPaidNotice : public Component {
 public:
  Ref<ClaimStatusPopup> claimStatusPopup;

  void Start() override {
    const Ref<BonusRefChecking> referral = FindByType<BonusRefChecking>();
    if (!referral) return;
    const std::string failure = std::exchange(referral->claimFailure, "");
    if (!failure.empty()) claimStatusPopup->OpenPopUp(failure);
  }
};

}  // namespace wyldra
