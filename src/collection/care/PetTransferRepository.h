#pragma once

#include "core/replies/PetReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class BonusCanvasControl;
class PetinformationManager;

/// Gives the pet of the information popup away, for a bonus.
class PetTransferRepository : public RepositoryBase {
 public:
  static constexpr char urlPetTransfer[] = "/Pets/TranferPet";

  Ref<ClaimStatusPopup> claimStatusPopup;
  Ref<BonusCanvasControl> bonusCanvas;
  Ref<PetinformationManager> petinformationManager;
  /// The last reply, whatever its code.
  PetTransferRespone reponses;

  void PetTransfer() { StartRoutine(SendTransfer()); }

 private:
  Routine SendTransfer();
  Task<void> ShowWhatTheServerHolds(std::string petUserId);
};

}  // namespace wyldra
