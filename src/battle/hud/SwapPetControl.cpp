/*
 * Opens and closes the pet panel, and fills it from the battle response's team on the first
 * opening; later openings reuse those buttons.
 */
#include "battle/hud/SwapPetControl.h"

#include "battle/hud/PetButtonBattle.h"
#include "battle/requests/CreateBattleRepository.h"
#include "core/SceneNames.h"
#include "platform/Log.h"

namespace wyldra {

void SwapPetControl::OpenGroupPet() {
  Show(true);
  const std::vector<PetUsers>& team = FindOn<CreateBattleRepository>(kGameManager)->reponse.data.petUserList;
  Log::Info("Pets in the team: " + std::to_string(team.size()));
  if (!std::exchange(isFirstTimeOpen, false)) return;
  for (const PetUsers& pet : team) {
    Instantiate(buttonPetPrefabs, groupPetContent);
    // The instance is the button just made, so this must directly follow Instantiate.
    PetButtonBattle::instance->Show(pet);
  }
}

void SwapPetControl::Show(bool open) {
  isOpen = open;
  groupPet->SetActive(open);
}

}  // namespace wyldra
