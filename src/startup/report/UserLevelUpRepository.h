#pragma once

#include "core/replies/AccountReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class UserLevelUpPopup;

/// Asks for the player's next level, a moment after the hub starts, when the experience is there.
class UserLevelUpRepository : public RepositoryBase {
 public:
  static inline Ref<UserLevelUpRepository> instance;

  Ref<UserLevelUpPopup> userLevelUpPopup;
  Ref<ClaimStatusPopup> claimStatusPopup;
  UserLevelUpResponse reponses;

  void CheckUserLevelUp();
  /// Asks whatever the experience.
  void UserLevelUpAPI() { StartRoutine(GetUserLevelUp()); }

  void Awake() override { instance = this; }
  void Start() override;

 private:
  Routine GetUserLevelUp();
};

}  // namespace wyldra
