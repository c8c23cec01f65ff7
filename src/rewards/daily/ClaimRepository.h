#pragma once

#include "core/replies/RewardReplies.h"
#include "core/requests/RepositoryBase.h"
#include "platform/scene/Event.h"

namespace wyldra {

class GetLogRewardRepository;

/// A day cell's claim. It names no day: the server grants today's reward.
class ClaimRepository : public RepositoryBase {
 public:
  static constexpr char urlClaim[] = "/AttendanceRewards/Claim";

  ClaimResponse reponses;
  Event<> onGranted;

  /// Unless a claim is on its way already: the server grants today's reward once, and a second tap before
  /// the reply would only bring its refusal.
  void Claim();

  void Start() override;

 private:
  Routine PostClaim();

  Ref<GetLogRewardRepository> getLogRewardRepository;
  Ref<ClaimStatusPopup> claimStatusPopup;
  bool onItsWay = false;
};

}  // namespace wyldra
