#pragma once

#include "core/requests/RepositoryBase.h"

namespace wyldra {

/// Tells the server, shortly after each start of the hub, that the player came on today's UTC date.
class LoginCountRepository : public RepositoryBase {
 public:
  static constexpr char urlLoginCount[] = "/UserInfor/LoginCount";

  void Start() override;

 private:
  void DelayLoginCountAPI() { StartRoutine(LoginCountAPI()); }
  Routine LoginCountAPI();

  Ref<ClaimStatusPopup> claimStatusPopup;
};

}  // namespace wyldra
