#pragma once

#include "core/records/PetUsers.h"
#include "platform/scene/Component.h"

namespace wyldra {

class ConfirmPopUpController;
class Image;
class InputField;
class LocalizedText;
class PetsLevelUpRepository;
class PetTransferRepository;
class Text;

/// The hub's popup that shows one owned pet in full, and offers to play with it, level it up or transfer it.
class PetinformationManager : public Component {
 public:
  static inline Ref<PetinformationManager> Instance;

  Ref<ConfirmPopUpController> confirm;
  /// The binding of the question that `confirm` shows.
  Ref<LocalizedText> localizeEvent;
  Ref<PetsLevelUpRepository> petsLevelUpRepository;
  Ref<PetTransferRepository> transferRepository;

  Ref<GameObject> petInformationPopUp;
  Ref<InputField> petName;
  Ref<Image> petIcon;
  Ref<Text> petSpeed, petPower, petWeight, petHeight, petHealth, petRarity, petLevel;
  /// What the next level costs and brings.
  Ref<Text> currentUserCrystal, rubyNeed, currentEXP, expNeed, powerUp, speedUp, petTotalPower, petTotalSpeed;
  /// The owned pet's id, which the requests read from here, and its species id.
  Ref<Text> petUserID, petID;
  /// Set before opening.
  PetUsers petUsers;

  void OpenPopupPetInformation();
  /// Writes the popup's texts anew.
  void ShowPetInformation();
  void ClosePetInformationPopUp();
  void SaveDataToPlayAndFeedingScene();

  void ShowConfirmPetLevelUp();
  void ShowConfirmPetTranfer();
  void ConfirmOKPetLeveUp();
  void ConfirmPetTranfer();
  void ConfirmCancell();

  void Awake() override { Instance = this; }
  void Start() override;

 private:
  void Ask(const char* question, const char* entry, void (PetinformationManager::*okAction)());
  /// Keeps the play scene from starting with the name and level that the pet had before a change, and the
  /// name field from showing one that the server did not take.
  void AdoptReloadedPet();
};

}  // namespace wyldra
