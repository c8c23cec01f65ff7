#pragma once

#include "core/Features.h"
#include "core/replies/AccountReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

/// The play scene's own copy of the player record, which it keeps for the crystal count.
class UserInforRwpRepository : public RepositoryBase, public CrystalSource {
 public:
  static inline Ref<UserInforRwpRepository> Instance;

  /// The last record that the server gave.
  UserInforReponse reponse;

  void GetUserInforPWP() { StartRoutine(GetUserInforPWPAPI()); }
  Routine GetUserInforPWPAPI();
  bool HasReply() const { return !reponse.code.empty(); }
  int NumCrystals() const override { return reponse.data.numCrystals; }

  void Awake() override;
  void Start() override { GetUserInforPWP(); }
};

}  // namespace wyldra
