#pragma once

#include "core/replies/AccountReplies.h"
#include "core/requests/RepositoryBase.h"
#include "platform/scene/PerRun.h"

namespace wyldra {

class RegisterOnTheAppRepository;

/// Claims the bonus for the referral code typed at registration, and goes on to the hub however the claim
/// ends.
class BonusRefRepository : public RepositoryBase {
 public:
  static inline Ref<BonusRefRepository> Instance;
  /// The last reply. The hub shows it after this scene has gone.
  static inline PerRun<BonusRefReponse> reponse;

  Ref<RegisterOnTheAppRepository> onTheAppRepository;

  void BonusRef() { StartRoutine(BonusRefAPI()); }

  void Awake() override { Instance = this; }

 private:
  Routine BonusRefAPI();
};

}  // namespace wyldra
