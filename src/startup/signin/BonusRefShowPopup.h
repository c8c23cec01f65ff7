#pragma once

#include "collection/BonusCanvasControl.h"
#include "startup/signin/BonusRefChecking.h"

namespace wyldra {

/// Shows the referral bonus when the hub starts with the referral flag set.
class BonusRefShowPopup : public Component {
 public:
  Ref<BonusCanvasControl> bonusCanvasControl;

  void Start() override {
    const Ref<BonusRefChecking> bonusRefChecking = FindByType<BonusRefChecking>();
    if (bonusRefChecking && bonusRefChecking->refCode) bonusCanvasControl->OpenPopUpBonusRefCode();
  }
};

}  // namespace wyldra
