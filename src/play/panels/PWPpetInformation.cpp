/*
 * Runs the pet panel and the two popups that follow a level-up. The panel's texts are copied from
 * PetIsPlaying when it opens. LevelUpPet starts the request, and OpenReward reads the reply held
 * by PetsLevelUpRepository, so it must come after that reply. ResetInformation copies reloaded
 * figures into PetIsPlaying. Start must run before CloseReward and ResetInformation, which use the
 * labels it finds.
 */
#include "play/panels/PWPpetInformation.h"

#include "collection/PetsLevelUpRepository.h"
#include "collection/TutorialPetLevelUp.h"
#include "core/helpers/Motion.h"
#include "core/helpers/SpriteManager.h"
#include "core/player/PetIsPlaying.h"
#include "core/player/PetStorageRepository.h"
#include "core/popups/ButtonItemBonus.h"
#include "platform/text/Culture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/OwnedPet.h"
#include "play/items/ItemSwipe.h"
#include "play/requests/UserInforRwpRepository.h"

namespace wyldra {
namespace {

// A background is switched on and off directly, while its popup goes through Motion. Dismiss
// mirrors this, so each pair should be opened and closed together.
void Show(GameObject& background, GameObject& popup) {
  background.SetActive(true);
  Motion::Open(popup);
}

void Dismiss(GameObject& background, GameObject& popup) {
  background.SetActive(false);
  Motion::Close(popup);
}

}  // namespace

void PWPpetInformation::Start() {
  healthAndExpProccess = FindByType<StatLabels>();
  for (const auto& background : {inforBackground, rewardBackground, notifyLevelUpFailedBackground}) {
    background->SetActive(false);
  }
  for (const auto& popup : {inforPopUp, rewardPopUp, notifyLevelUpFailedPopUp}) Motion::Hide(popup);
}

void PWPpetInformation::OpenInforPopUp() {
  if (!TutorialPetLevelUp::IsDone()) tutorialPetLevelUp->CloseTutInfor();
  Show(inforBackground, inforPopUp);
  const PetIsPlaying& pet = *PetIsPlaying::instance;
  SpriteManager::ShowPet(petSprite, pet.classPets, pet.rarity, pet.element);
  // The texts are a snapshot; a later change to the pet does not reach them until this is called
  // again.
  GetInforPetIsPlaying();
}

void PWPpetInformation::CloseInforPopUp() {
  Dismiss(inforBackground, inforPopUp);
  tutorialPetLevelUp->CloseTutLevelUp();
}

void PWPpetInformation::GetInforPetIsPlaying() {
  using std::to_string;
  const PetIsPlaying& pet = *PetIsPlaying::instance;
  PetName->text = pet.name;
  petLevel->text = to_string(pet.level);
  petRarity->text = "Rarity: " + pet.rarity;
  petHealth->text = "Health: " + Culture::Real(pet.health) + "/100";
  petSpeed->text = "Speed: " + Culture::Real(pet.speed);
  petPower->text = "Power: " + Culture::Real(pet.power);
  petWeight->text = "Weight: " + Culture::Real(pet.weight) + " gram";
  petHeight->text = "Height: " + Culture::Real(pet.height) + " mm";
  currentExp->text = "EXP: " + to_string(pet.experience);
  currentCrystals->text = "Crystals: " + to_string(pet.numCrystals);
  expUp->text = to_string(pet.experienceUp);
  crystalUp->text = to_string(pet.crystalUp);
  // With power 12 and a power-up of 3, this label shows the two parts of the sum and the estimate
  // label below shows 15.
  petPowerUp->text = Culture::Real(pet.power) + " + " + to_string(pet.powerUp);
  petSpeedUp->text = Culture::Real(pet.speed) + " + " + to_string(pet.speedUp);
  petEstimatePowerUp->text = Culture::Real(pet.power + pet.powerUp);
  petEstimateSpeedUp->text = Culture::Real(pet.speed + pet.speedUp);
}

void PWPpetInformation::LevelUpPet() {
  // The request runs as a routine, so this method returns without waiting for the level-up's
  // result.
  StartRoutine(PetsLevelUpRepository::Instance->PWPgetPetsLevelUp());
  tutorialPetLevelUp->CloseTutLevelUp();
}

void PWPpetInformation::OpenReward() {
  Show(rewardBackground, rewardPopUp);
  UserInforRwpRepository::Instance->GetUserInforPWP();
  const LevelUpDto& result = PetsLevelUpRepository::Instance->reponses.data;
  levelUpText->text = std::to_string(result.currentLevel);
  for (const Items& item : result.bonus.itemList) {
    ButtonItemBonus::Create(rewardItem, foodItemHolder, std::to_string(item.amount), item.name);
  }
  // A bonus of zero gets no row: 50 experience and no gold give the single row "+50".
  if (result.bonus.experience > 0) AddCurrencyRow(std::to_string(result.bonus.experience), expIcon);
  if (result.bonus.gold > 0) AddCurrencyRow(Culture::Real(result.bonus.gold), goldIcon);
  PetStorageRepository::Instance->ResetPetStorage();
  CloseInforPopUp();
}

// Currency rows are created without an item name, so their icon is set here by hand.
void PWPpetInformation::AddCurrencyRow(const std::string& amount, const SpriteRef& icon) {
  ButtonItemBonus::Create(rewardItem, expReward, "+" + amount).icon->sprite = icon;
}

void PWPpetInformation::CloseReward() {
  Dismiss(rewardBackground, rewardPopUp);
  // OpenReward only adds rows, so both holders are emptied here, or the next reward would list
  // this one's items again.
  DestroyChildren(foodItemHolder);
  DestroyChildren(expReward);
  healthAndExpProccess->ChangeEXPAndHealthByChangePet();
}

void PWPpetInformation::OpenFailedReward() { Show(notifyLevelUpFailedBackground, notifyLevelUpFailedPopUp); }

void PWPpetInformation::CloseFailedReward() {
  Dismiss(notifyLevelUpFailedBackground, notifyLevelUpFailedPopUp);
}

void PWPpetInformation::ResetInformation() {
  const PetUsers* reloaded = OwnedPetOnShow();
  // Without a matching pet in the list, the current figures and labels stay as they are.
  if (!reloaded) return;
  PetIsPlaying::instance->CopyStats(*reloaded);
  // The crystals come from the user's repository, not from the pet's record.
  PetIsPlaying::instance->numCrystals = UserInforRwpRepository::Instance->NumCrystals();
  // The server's figures, unless an item still to be had will bring the labels up to them.
  if (!ItemSwipe::AnyGainsToShow()) healthAndExpProccess->ChangeEXPAndHealthByChangePet();
}

}  // namespace wyldra
