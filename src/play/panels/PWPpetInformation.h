#pragma once

#include "core/Features.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

class Image;
class Text;
class TutorialPetLevelUp;

/// The play scene's panel about the pet on show, with the two popups that answer a level-up.
class PWPpetInformation : public PetInformationPanel {
 public:
  Ref<GameObject> inforBackground, inforPopUp;
  Ref<Image> petSprite;
  Ref<Text> PetName, petLevel, petRarity, petHealth, petSpeed, petPower, petWeight, petHeight;
  Ref<Text> currentExp, currentCrystals, expUp, crystalUp;
  Ref<Text> petPowerUp, petSpeedUp, petEstimatePowerUp, petEstimateSpeedUp;

  Ref<GameObject> rewardBackground, rewardPopUp;
  /// Carries a ButtonItemBonus.
  Template rewardItem;
  /// The parent of the item rows, and that of the experience and gold rows.
  Ref<GameObject> foodItemHolder, expReward;
  SpriteRef expIcon, goldIcon;
  Ref<Text> levelUpText;

  Ref<GameObject> notifyLevelUpFailedBackground, notifyLevelUpFailedPopUp;
  Ref<TutorialPetLevelUp> tutorialPetLevelUp;

  void OpenInforPopUp();
  void CloseInforPopUp();
  /// Fills the texts from PetIsPlaying.
  void GetInforPetIsPlaying();
  void LevelUpPet();
  /// Shows the last reply of PetsLevelUpRepository, and reloads the pet and the crystals.
  void OpenReward();
  void CloseReward();
  void OpenFailedReward();
  void CloseFailedReward();
  /// Takes the pet on show from the reloaded list.
  void ResetInformation() override;

  void Start() override;

 private:
  void AddCurrencyRow(const std::string& amount, const SpriteRef& icon);

  Ref<StatLabels> healthAndExpProccess;
};

}  // namespace wyldra
