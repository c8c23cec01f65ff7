#pragma once

#include "core/records/BonusDto.h"
#include "platform/scene/Component.h"

namespace wyldra {

class LocalizedText;
class PetsLevelUpRepository;
class PetTransferRepository;
class Text;

/// The popup that lists what the player has just received. Each opening reads the last reply of its source,
/// and replaces whatever the popup still showed.
class BonusCanvasControl : public Component {
 public:
  Ref<GameObject> popUpBonus;
  Template itemBonusPrefab, expBonus;
  Ref<GameObject> contentItem, contentCoin;
  /// A pet's new level takes the place of the gift.
  Ref<GameObject> gift, levelText, levelImage;
  Ref<Text> title, levelPet;
  Ref<LocalizedText> localizeStringEvent;
  /// In the hub only.
  Ref<PetsLevelUpRepository> petsLevelUpRepository;
  Ref<PetTransferRepository> petTransferRepository;
  /// A feeding, play, trap or referral bonus is on show.
  bool popupIsOpen = false;

  void OpenPopUpBonusLevelUp();
  void OpenPopupBonusPetTranfer();
  void OpenPopupBonusPetHeightByFeeding();
  void OpenPopupBonusPetHeightByPlay();
  void OpenPopupBonusPetTraps();
  void OpenPopUpBonusRefCode();
  void ClosePopUpBonus();

  void Awake() override;

 private:
  enum class Emblem { Gift, Level };

  void Open(const BonusDto& bonus, Emblem emblem = Emblem::Gift);
};

}  // namespace wyldra
