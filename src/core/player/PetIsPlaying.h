#pragma once

#include "core/Features.h"
#include "core/player/PetFacts.h"

namespace wyldra {

/// The pet shown in the play or battle scene, on "GameManager". It starts as the chosen pet of GlobalControl.
class PetIsPlaying : public Component, public PetFacts {
 public:
  static inline Ref<PetIsPlaying> instance;

  /// The owned pet's id, in decimal.
  std::string id;
  /// The speech bubble that the play scene's pet uses.
  Template textConversation;
  Ref<StatLabels> healthAndExpProccess;

  void SetInforPetPlaying(const PetUsers& petUsers);

  void Awake() override { instance = this; }
  void Start() override;
};

}  // namespace wyldra
