#pragma once

#include "core/records/PetUsers.h"
#include "play/spawn/PetPlacer.h"

namespace wyldra {

class PWPpetInformation;

/// Places the scene's first pet: the chosen one at once, or else the first of the owned-pet list when that
/// arrives.
class SpawnPetStart : public PetPlacer {
 public:
  /// The ground is made below this.
  Ref<GameObject> placeToSpawnGrpund;
  Ref<PWPpetInformation> pWPpetInformation;
  /// Shown when the list has arrived and holds no pet.
  Ref<GameObject> noPetNotice;

  void Update() override;

 private:
  void TakeFirstPet(const PetUsers& first);
  Routine TakeChosenPet();
  void SpawnPetWhenStart();
  void InstantiatePetDelay();

  bool spawn = false;
};

}  // namespace wyldra
