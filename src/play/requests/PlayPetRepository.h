#pragma once

#include "core/replies/PetReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class BonusCanvasControl;
class LocalizedText;

/// Tells the server that the pet on show was given the toy in use.
class PlayPetRepository : public RepositoryBase {
 public:
  static inline Ref<PlayPetRepository> Instance;

  Ref<ClaimStatusPopup> claimStatusPopup;
  /// The message popup's binding.
  Ref<LocalizedText> localizedString;
  /// The last reply, whatever its code.
  PlayPetResponses reponses;

  void APIPlayPet() { StartRoutine(SendPlay()); }

  void Awake() override { Instance = this; }
  void Start() override;

 private:
  Routine SendPlay();

  Ref<BonusCanvasControl> bonusCanvasControl;
};

}  // namespace wyldra
