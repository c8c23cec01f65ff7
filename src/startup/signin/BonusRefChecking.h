#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wyldra {

/// Carries the news of a referral bonus from the first scene to the hub. It wants a top-level object.
class BonusRefChecking : public Component {
 public:
  bool refCode = false;
  /// What the hub is to tell of a claim that was refused, failed or never answered; empty when there is
  /// nothing to tell. A claim whose reply was lost may have been paid, which the hub's wallet then shows.
  std::string claimFailure;

  void RefCodeReset(bool status) { refCode = status; }

  void Start() override { Object().KeepAcrossLoads(); }
};

}  // namespace wyldra
