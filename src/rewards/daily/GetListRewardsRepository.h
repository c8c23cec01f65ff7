#pragma once

#include "core/replies/RewardReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

/// Fetches the calendar of daily rewards when the hub starts.
class GetListRewardsRepository : public RepositoryBase {
 public:
  static constexpr char urlGetListRewards[] = "/AttendanceRewards/GetList";
  static inline Ref<GetListRewardsRepository> instance;

  RewardsGetListRespone reponses;
  Ref<ClaimStatusPopup> claimStatusPopup;

  void Awake() override { instance = this; }
  void Start() override { StartRoutine(GetListRewards()); }

 private:
  Routine GetListRewards();
};

}  // namespace wyldra
