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

  void Claim() { StartRoutine(PostClaim()); }

  void Start() override;

 private:
  Routine PostClaim();

  Ref<GetLogRewardRepository> getLogRewardRepository;
  Ref<ClaimStatusPopup> claimStatusPopup;
};

}  // namespace wyldra
