#include "battle/hud/SwapPetControl.h"

#include "battle/hud/PetButtonBattle.h"
#include "battle/requests/CreateBattleRepository.h"
#include "core/SceneNames.h"

namespace wyldra {

void SwapPetControl::OpenGroupPet() {
  Show(true);
  if (!std::exchange(isFirstTimeOpen, false)) return;
  for (const PetUsers& pet : FindOn<CreateBattleRepository>(kGameManager)->reponse.data.petUserList) {
    Instantiate(buttonPetPrefabs, groupPetContent);
    PetButtonBattle::instance->Show(pet);
  }
}

void SwapPetControl::Show(bool open) {
  isOpen = open;
  groupPet->SetActive(open);
}

}  // namespace wyldra
