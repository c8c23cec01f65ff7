/*
 * Fills one row of the pet list and handles its taps. The row keeps its own copy of the pet in
 * petUsers, which Show sets and the other methods read, so Show must come first. In the hub a tap
 * passes that copy to the information popup and to GlobalControl; in the battle scene it adds the
 * pet's id to BattleSceneManager's team and creates a slot for it.
 */
#include "collection/PetButtonController.h"

#include "battle/hud/PetHolderInformation.h"
#include "battle/match/BattleManager.h"
#include "battle/panels/BattleSceneManager.h"
#include "battle/panels/TutorialBattle.h"
#include "collection/care/PetinformationManager.h"
#include "core/helpers/Labels.h"
#include "core/helpers/Lookup.h"
#include "core/helpers/SpriteManager.h"
#include "core/player/GlobalControl.h"
#include "platform/text/Culture.h"
#include "platform/ui/Text.h"

namespace wyldra {
namespace {

constexpr std::size_t kTeamSize = BattleManager::MAX_COUNT_PEST_ONE_BATTLE;

struct LevelBand {
  int below;
  Color color;
};
// Must stay in ascending order of `below`, since ShowSearchDetails searches it by halves.
constexpr LevelBand kLevelBands[] = {{10, {1, 1, 1, 1}}, {30, {0, 0, 1, 1}}, {50, {1, 0, 0, 1}}};

}  // namespace

void PetButtonController::Show(const PetUsers& pet) {
  petUsers = pet;
  petName->text = pet.name;
  petLevel->text = std::to_string(pet.level);
  speed->text = Culture::Real(pet.speed);
  power->text = Culture::Real(pet.power);
  ShowSprite(currentElementImage, elementImages, pet.element);
  ShowSprite(currentRarityButton, RarityButtonImages, pet.rarity);
  SpriteManager::ShowPet(petIcon, pet.classPets, pet.rarity, pet.element);
}

void PetButtonController::ShowSearchDetails() {
  const PetUsers& pet = petUsers;
  SetText(petID, std::to_string(pet.id));
  SetText(petIDLevelUp, std::to_string(pet.petId));
  SetText(currentEXP, std::to_string(pet.experience));
  SetText(expNeed, std::to_string(pet.experienceUp));
  SetText(currentCrystal, std::to_string(pet.crystalUp));
  SetText(crystalNeed, std::to_string(pet.crystalUp));
  SetText(powerUp, std::to_string(pet.powerUp));
  SetText(speedUp, std::to_string(pet.speedUp));
  SetText(health, Culture::Real(pet.health));
  SetText(rarity, pet.rarity);
  SetText(element, pet.element);
  SetText(classPet, pet.classPets);
  // Finds the first band whose limit is above the level: level 9 gets the first colour and level
  // 10 already the second. From level 50 on there is no band, and the label keeps the colour it
  // had.
  const auto band = std::ranges::upper_bound(kLevelBands, pet.level, {}, &LevelBand::below);
  if (band != std::end(kLevelBands)) petLevel->color = band->color;
}

void PetButtonController::OpenPetInformationPopUp() {
  // Set before the popup opens, so that this pet is already in place.
  PetinformationManager::Instance->petUsers = petUsers;
  PetinformationManager::Instance->OpenPopupPetInformation();
  GetPetInformation();
}

void PetButtonController::SelectBattlePet() {
  // A reference to the manager's own list, so the push below changes the team itself.
  std::vector<int>& team = FindByType<BattleSceneManager>()->petHolderId;
  if (team.size() >= kTeamSize) return;
  PetHolderInformation& slot =
      *Instantiate(petHolder, FindByName(kPetHolder)).GetInChildren<PetHolderInformation>();
  // The slot holds on to this row, which is hidden and not destroyed, so that it can return to the
  // list when the pet leaves the team.
  slot.petbutton = Object();
  slot.Show(petUsers);
  Object().SetActive(false);
  team.push_back(petUsers.id);
  // Tested after the push, so the tutorial moves on only with the pick that fills the team.
  if (team.size() < kTeamSize || !TutorialBattle::IsUnfinished()) return;
  const Ref<TutorialBattle> tutorialBattle = FindByType<TutorialBattle>();
  tutorialBattle->OpenTutButtonBattle();
  tutorialBattle->CloseTutChooseTeam();
}

void PetButtonController::GetPetInformation() { GlobalControl::Instance->GetDataPet(petUsers); }

}  // namespace wyldra
