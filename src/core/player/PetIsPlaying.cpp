/*
 * Fills the shown pet from GlobalControl's choice at the start, and from an owned pet's record
 * whenever SetInforPetPlaying is called.
 */
#include "core/player/PetIsPlaying.h"

#include "core/SceneNames.h"
#include "core/player/GlobalControl.h"

namespace wyldra {

void PetIsPlaying::Start() {
  healthAndExpProccess = FindOn<StatLabels>(kGameManager);
  const GlobalControl& chosen = *GlobalControl::Instance;
  id = std::to_string(chosen.id);
  // Assigns the whole PetFacts part, including `thumbnail` and `status`, which CopyStats leaves
  // out.
  PetFacts::operator=(chosen);
}

void PetIsPlaying::SetInforPetPlaying(const PetUsers& petUsers) {
  id = std::to_string(petUsers.id);
  CopyStats(petUsers);
  if (CrystalSource::current) numCrystals = CrystalSource::current->NumCrystals();
  if (healthAndExpProccess) healthAndExpProccess->ChangeEXPAndHealthByChangePet();
}

}  // namespace wyldra
