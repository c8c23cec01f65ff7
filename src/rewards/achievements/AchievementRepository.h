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

 private:
  Routine GetAchievementList();
};

}  // namespace wyldra
