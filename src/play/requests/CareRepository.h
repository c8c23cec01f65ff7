#pragma once

#include <string_view>

#include "core/replies/PetReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class ClaimStatusPopup;
class ItemSwipe;

/// What the feeding and play requests share. A throw gives its gains ahead of the server, so a care that the
/// server refused, or whose reply failed or could not be read, is put right: the player is told, the thrown
/// item's gains are dropped, and the pet and the item's count are read again from the server, which may have
/// acted all the same. Offline, they are read once the phone is back online, and a reload that fails is tried
/// again until the scene ends; neither tells the player more. Only a care that the server took ends the play
/// tutorial.
class CareRepository : public RepositoryBase {
 public:
  Ref<ClaimStatusPopup> claimStatusPopup;

 protected:
  /// Whether the server took the care. Otherwise puts things right, as above.
  bool Accepted(const Outcome<Reply<LevelUpDto>>& reply, std::string_view logLine,
                const Ref<ItemSwipe>& thrown);

 private:
  Routine SettleWithServer();
  /// Whether both came.
  Task<bool> ReloadPetAndCount();

  /// A failure since the last reload began.
  bool needsSettling = false;
  bool isSettling = false;
};

}  // namespace wyldra
