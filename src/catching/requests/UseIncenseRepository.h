#pragma once

#include "core/replies/PetReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

/// Burns an incense of the inventory and takes the player to the catch scene.
///
/// The server keeps no burning incense, only the stack that it took one from. So the game notes each use
/// before it is sent; when the reply is lost, or the game is killed before it arrives, the server's count of
/// that stack tells whether the incense was spent, and a spent one burns from the moment it was used. The
/// note is settled after a failure and, for a game that was killed, when the hub next starts.
class UseIncenseRepository : public RepositoryBase {
 public:
  static constexpr char urlUseIncense[] = "/Pets/UseIncense";

  Ref<ClaimStatusPopup> claimStatusPopup;
  UseIncenseRespone respone;

  void UseIncense(int itemUserId) { StartRoutine(UseIncenseAPI(itemUserId)); }

  void Start() override;

 private:
  Routine UseIncenseAPI(int itemUserId);
  Task<void> Use(int itemUserId);
  /// Lights the noted incense if the server's inventory shows it spent, and forgets the note once that is
  /// known. Gives the server's count of the stack `stackToCount`, nothing when the inventory is not had.
  Task<std::optional<int>> SettleUnconfirmedUse(int stackToCount, bool tellFailure = true);
  Routine SettleEarlierUse();

  bool isUsing = false;
};

}  // namespace wyldra
