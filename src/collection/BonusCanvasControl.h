#pragma once

#include "core/popups/KeptPayments.h"
#include "core/records/BonusDto.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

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
  /// A feeding or play bonus opens when the player has no popup of their own open. The server has paid it
  /// already, so one that is still waiting when the scene closes opens in the next scene with this popup.
  void OpenPopupBonusPetHeightByFeeding();
  void OpenPopupBonusPetHeightByPlay();
  void OpenPopupBonusPetTraps();
  /// A battle's result that the server took after its match was left, with its reward, under the result.
  void OpenPopupBonusBattle(const BonusDto& reward, bool won);
  void OpenPopUpBonusRefCode();
  void ClosePopUpBonus();

  void Awake() override;
  void Start() override;

 private:
  enum class Emblem { Gift, Level };

  void Open(const BonusDto& bonus, Emblem emblem = Emblem::Gift);
  void ShowWhenFree(const BonusDto& bonus);
  /// The oldest bonus that the player has not seen, in its turn. Bonuses waiting together show one by one.
  void ShowUnseen();
  /// Those kept for the player, once the server has named the player whose token is held.
  Routine ShowKeptOnceThePlayerIsKnown();
};

/// The feeding and play bonuses that the player has yet to see, kept across scenes.
class BonusCourier : public Component {
 public:
  /// The one of the run, made on first use.
  static BonusCourier& Find() { return FindKeeper<BonusCourier>("BonusCourier"); }

  KeptPayments<BonusDto> unseen{"paidBonusesUnseen"};
};

}  // namespace wyldra
