#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class BattleSceneManager;
class InputField;
class PetButtonController;
class Text;

/// The panel that lists the owned pets, in the hub, the battle scene and the play scene.
class PetStorageManager : public Component {
 public:
  Ref<GameObject> petStorageCanvas;
  /// In the hub only.
  Ref<GameObject> petInformationPopUp;
  Ref<GameObject> petContent;
  /// Carries a PetButtonController.
  Template petButton;
  Ref<InputField> nameSearch;
  /// Optional.
  Ref<Text> totalPet;
  bool isOpen = false;

  void OpenPetStorageCanvas();
  /// Keeps the pets whose name contains the search text, in any case.
  void SearchPetByName();
  /// In the battle scene this also discards the team picked so far.
  void ClosePetStorageCanvas();
  /// In the battle scene: empties the team, and shows every row again.
  void RefreshBattlePet();

  void Start() override;

 private:
  /// Keeps an open panel true after a pet was named, levelled up or transferred.
  void ShowReloadedList();
  void ShowTotal();
  void ShowRows();
  /// A picked pet's new row stays out of the list, so that the pet cannot be picked twice.
  void HandToSlotIfPicked(PetButtonController& row);
  void DiscardTeam();

  Ref<BattleSceneManager> battleSceneManager;
  /// In lower case; empty while the whole list is shown.
  std::string searched;
};

}  // namespace wyldra
