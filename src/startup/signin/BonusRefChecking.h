#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Carries the news of a referral bonus from the first scene to the hub. It wants a top-level object.
class BonusRefChecking : public Component {
 public:
  bool refCode = false;
  /// The claim failed or was never answered, so the hub is to say that no bonus came of it.
  bool claimFailed = false;

  void RefCodeReset(bool status) { refCode = status; }

  void Start() override { Object().KeepAcrossLoads(); }
};

}  // namespace wyldra
