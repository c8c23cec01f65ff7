#pragma once

#include "play/requests/CareRepository.h"

namespace wyldra {

class BonusCanvasControl;
class LocalizedText;

/// Tells the server that the pet on show was given the toy in use.
class PlayPetRepository : public CareRepository {
 public:
  static inline Ref<PlayPetRepository> Instance;

  /// The message popup's binding.
  Ref<LocalizedText> localizedString;
  /// The last reply that the server took the game with.
  PlayPetResponses reponses;

  /// For the toy just thrown, if any.
  void APIPlayPet(Ref<ItemSwipe> thrown = {}) { StartRoutine(SendPlay(std::move(thrown))); }

  void Awake() override { Instance = this; }
  void Start() override;

 private:
  Routine SendPlay(Ref<ItemSwipe> thrown);

  Ref<BonusCanvasControl> bonusCanvasControl;
};

}  // namespace wyldra
