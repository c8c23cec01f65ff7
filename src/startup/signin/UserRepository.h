#pragma once

#include "core/requests/RepositoryBase.h"

namespace wyldra {

class CheckToken;

/// Creates or fetches the device's guest account.
class UserRepository : public RepositoryBase {
 public:
  Ref<ClaimStatusPopup> claimStatusPopup;

  void CreateUserGuest() { StartRoutine(GetAPIPlayNow()); }

  void Start() override;

 private:
  Routine GetAPIPlayNow();

  Ref<CheckToken> checkToken;
};

}  // namespace wyldra
