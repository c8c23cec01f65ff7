#pragma once

#include "core/Features.h"
#include "core/replies/RewardReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class AchievementRepository : public RepositoryBase, public AchievementList {
 public:
  static constexpr char urlAchievement[] = "/Achievement/GetAchievementUserList";

  AchievementRespone respone;
  Ref<ClaimStatusPopup> claimStatusPopup;

  void GetAchievement() override { StartRoutine(GetAchievementList()); }
  void GetAchievementQuietly() override { StartRoutine(GetAchievementList(true)); }

 private:
  /// A load that is `untold` tells the player nothing of a failure: they have been told already.
  Routine GetAchievementList(bool untold = false);
  /// The list is asked for again, quietly, once the player has closed the message that told of a failed load.
  void ReloadAfterMessage();
};

}  // namespace wyldra
