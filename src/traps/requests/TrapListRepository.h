#pragma once

#include "core/replies/TrapReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class TrapSceneController;

/// Loads the traps that the player set on earlier visits, and stands them in the scene.
class TrapListRepository : public RepositoryBase {
 public:
  static inline Ref<TrapListRepository> Instance;

  Ref<ClaimStatusPopup> claimStatusPopup;
  TrapListResponse response;

  Routine GetTrapList();
  /// Replaces `response` and leaves the scene as it is.
  Routine ReloadTrapList();
  /// Reloads the list and makes the field agree with it, after a request whose outcome is unknown: traps the
  /// server holds stand, and the ones it does not hold go.
  void ShowTrapsAsServerHolds();

  void Awake() override { Instance = this; }
  void Start() override;

 private:
  /// Tells whether the server gave its list; a failure is told in `tell`, if one is given.
  Task<bool> Load(Ref<ClaimStatusPopup> tell);
  void StandTraps();
  /// The record at that place in the list, at its spawn point.
  void StandTrap(std::size_t i);
  Routine MatchTheServer();

  Ref<TrapSceneController> trapSceneController;
};

}  // namespace wyldra
