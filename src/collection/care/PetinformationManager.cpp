/*
 * Fills the pet popup from petUsers and passes the player's choices on. A level-up or transfer
 * first goes through Ask, whose confirm action calls the matching repository. The texts are more
 * than display: the level-up reads its price from rubyNeed, and both requests take the pet's id
 * from petUserID. When the pet list reports a load, AdoptReloadedPet renews petUsers but leaves
 * the texts other than the name until ShowPetInformation runs.
 */
#include "collection/care/PetinformationManager.h"

#include "collection/PetsLevelUpRepository.h"
#include "collection/care/PetTransferRepository.h"
#include "core/SceneNames.h"
#include "core/helpers/Motion.h"
#include "core/helpers/SpriteManager.h"
#include "core/player/GlobalControl.h"
#include "core/player/PetStorageRepository.h"
#include "core/player/UserInforRepository.h"
#include "core/popups/ConfirmPopUpController.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Culture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

namespace wyldra {
namespace {

constexpr Color kRaisedColor = Color::Hex(0x47ff00);

// Writes the two parts into one label and their result into the other: value 12 with gain 3 gives
// a total of 15. The total takes the raised colour even for a gain of 0.
void ShowGain(Text& sum, Text& total, double value, int gain) {
  sum.text = Culture::Real(value) + " + " + std::to_string(gain);
  total.text = Culture::Real(value + gain);
  total.color = kRaisedColor;
}

}  // namespace

void PetinformationManager::Start() {
  Motion::Hide(petInformationPopUp);
  PetStorageRepository::Instance->onLoaded.Add(this, &PetinformationManager::AdoptReloadedPet);
}

void PetinformationManager::OpenPopupPetInformation() {
  Motion::Open(petInformationPopUp);
  ShowPetInformation();
}

void PetinformationManager::ShowPetInformation() {
  const PetUsers& pet = petUsers;
  // Overwrites whatever is in the field, including a new name that the player is still typing.
  petName->text = pet.name;
  petSpeed->text = "Speed: " + Culture::Real(pet.speed);
  petPower->text = "Power: " + Culture::Real(pet.power);
  petWeight->text = "Weight: " + Culture::Real(pet.weight) + "gram";
  petHeight->text = "Height: " + Culture::Real(pet.height) + "mm";
  petHealth->text = "Health: " + Culture::Real(pet.health) + "/100";
  petRarity->text = "Rarity: " + pet.rarity;
  petLevel->text = std::to_string(pet.level);
  petUserID->text = std::to_string(pet.id);
  petID->text = std::to_string(pet.petId);
  currentUserCrystal->text =
      "Crystal: " + std::to_string(UserInforRepository::Instance->userInfor->numCrystals);
  currentEXP->text = "EXP: " + std::to_string(pet.experience);
  // Must stay a bare number, without a label like the crystal line above: PetLevelUp parses this
  // text and returns without a request if that fails.
  rubyNeed->text = std::to_string(pet.crystalUp);
  expNeed->text = std::to_string(pet.experienceUp);
  ShowGain(powerUp, petTotalPower, pet.power, pet.powerUp);
  ShowGain(speedUp, petTotalSpeed, pet.speed, pet.speedUp);
  SpriteManager::ShowPet(petIcon, pet.classPets, pet.rarity, pet.element);
}

void PetinformationManager::ClosePetInformationPopUp() { Motion::Close(petInformationPopUp); }

// Saves nothing itself; it just loads the play scene.
void PetinformationManager::SaveDataToPlayAndFeedingScene() { Scenes::Load(kPlayScene); }

void PetinformationManager::ShowConfirmPetLevelUp() {
  constexpr char kQuestion[] = "Up level for Pet";
  Ask(kQuestion, kQuestion, &PetinformationManager::ConfirmOKPetLeveUp);
}

void PetinformationManager::ShowConfirmPetTranfer() {
  Ask("Tranfer your Pet", "Are you sure you want to transfer this current pet?",
      &PetinformationManager::ConfirmPetTranfer);
}

void PetinformationManager::ConfirmOKPetLeveUp() { petsLevelUpRepository->PetLevelUp(); }

void PetinformationManager::ConfirmPetTranfer() { transferRepository->PetTransfer(); }

void PetinformationManager::ConfirmCancell() { confirm->CloseConfirmPopUp(); }

void PetinformationManager::Ask(const char* question, const char* entry,
                                void (PetinformationManager::*okAction)()) {
  // The callbacks can run after Ask has returned, so they hold this Ref and a copy of okAction
  // instead of referring to locals.
  const Ref self(this);
  confirm->OpenPopupConfirm(
      question, [self, okAction] { ((*self).*okAction)(); }, [self] { self->ConfirmCancell(); });
  // The entry is the key in the kGuiMain table. It may differ from the text given to the popup, as
  // it does for a transfer.
  localizeEvent->SetEntry(kGuiMain, entry);
}

// petUsers can already be set to a pet whose texts aren't drawn yet, so the name is written only
// while petUserID shows the same id.
void PetinformationManager::AdoptReloadedPet() {
  const std::vector<PetUsers>& owned = PetStorageRepository::Instance->response.data;
  const auto reloaded = std::ranges::find(owned, petUsers.id, &PetUsers::id);
  // A pet that is no longer in the list, such as one just transferred, leaves the old record in
  // place.
  if (reloaded == owned.end()) return;
  petUsers = *reloaded;
  // The name is the server's, unless the player is typing a new one.
  if (petName->readOnly && petUserID->text == std::to_string(petUsers.id)) petName->text = petUsers.name;
  // Renews the play data only if this pet is already the chosen one; looking at another pet must
  // not change that choice.
  if (GlobalControl::Instance->id == petUsers.id) GlobalControl::Instance->GetDataPet(petUsers);
}

}  // namespace wyldra
