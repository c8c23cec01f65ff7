#pragma once

#include "core/replies/AccountReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class CheckUpdateVersion;

/// Reports the steps and catches since the last report, once for each start of the hub, and learns whether
/// the server is in maintenance or wants a newer game.
class StartGameRepository : public RepositoryBase {
 public:
  static inline Ref<StartGameRepository> Instance;

  Ref<CheckUpdateVersion> checkUpdateVersion;
  StartGameRespone response;

  void ReCall() { StartRoutine(CheckUpdateAPI()); }

  void Awake() override { Instance = this; }
  void Start() override;

 private:
  Routine CheckUpdateAPI();

  Ref<ClaimStatusPopup> claimStatusPopup;
};

}  // namespace wyldra
