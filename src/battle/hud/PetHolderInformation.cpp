/*
 * Fills a team slot from a picked pet's record, finds its icon and background by the names in its
 * labels, and on removal undoes the pick in both the storage list and the scene manager's list of
 * ids.
 */
#include "battle/hud/PetHolderInformation.h"

#include "battle/panels/BattleSceneManager.h"
#include "core/SceneNames.h"
#include "core/helpers/Lookup.h"
#include "core/helpers/SpriteManager.h"
#include "core/records/PetUsers.h"
#include "platform/text/Culture.h"
#include "platform/ui/Text.h"

namespace wyldra {

void PetHolderInformation::Show(const PetUsers& pet) {
  pestUserId = pet.id;
  petName_1->text = pet.name;
  petRarity_1->text = pet.rarity;
  petElement_1->text = pet.element;
  petId_1->text = std::to_string(pet.petId);
  level->text = std::to_string(pet.level);
  speed->text = Culture::Real(pet.speed);
  power->text = Culture::Real(pet.power);
  SpriteManager::ShowPet(petIcon_1, pet.classPets, pet.rarity, pet.element);
}

// The labels serve as the lookup keys, so Show has to fill them before this runs.
void PetHolderInformation::Start() {
  ShowSprite(iconElement, elementSprite, petElement_1->text);
  ShowSprite(backGround, backGroundSprite, petRarity_1->text);
}

void PetHolderInformation::DestroyPetHolder() {
  // The row is gone while a search leaves its pet out.
  if (petbutton) petbutton->SetActive(true);
  std::erase(FindOn<BattleSceneManager>(kGameManager)->petHolderId, pestUserId);
  Destroy(Object());
}

}  // namespace wyldra
