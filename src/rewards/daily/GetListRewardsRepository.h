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
  /// A load that is `untold` tells the player nothing of a failure: they have been told already.
  Routine GetListRewards(bool untold = false);
  /// The list is asked for again, quietly, once the player has closed the message that told of a failed load.
  void ReloadAfterMessage();
};

}  // namespace wyldra
