#pragma once

#include "core/requests/RepositoryBase.h"

namespace wyldra {

class InputField;

/// Turns the device's guest account into a registered one, then has the referral bonus claimed.
class RegisterOnTheAppRepository : public RepositoryBase {
 public:
  Ref<ClaimStatusPopup> claimStatusPopup;
  Ref<InputField> userName, password, refCode;

  void GetRegisterOnTheAppBTN() { StartRoutine(GetRegisterOnTheApp()); }

 private:
  Routine GetRegisterOnTheApp();
};

}  // namespace wyldra
