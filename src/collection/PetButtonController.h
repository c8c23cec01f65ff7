#pragma once

#include "core/records/PetUsers.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

namespace wyldra {

class Image;
class Text;

/// One pet's row in the storage panel.
class PetButtonController : public Component {
 public:
  /// The row made last.
  static inline Ref<PetButtonController> Instance;

  PetUsers petUsers;
  Ref<Text> petName, petLevel, power, speed;
  Ref<Image> petIcon, currentRarityButton, currentElementImage;
  /// Named after the elements and the rarities.
  std::vector<SpriteRef> elementImages, RarityButtonImages;
  /// Written for search results only. A row has those that it has room for.
  Ref<Text> petID, petIDLevelUp, rarity, element, classPet, health;
  Ref<Text> currentEXP, expNeed, currentCrystal, crystalNeed, powerUp, speedUp;
  /// In the battle scene: the team slot, which carries a PetHolderInformation.
  Template petHolder;

  void Show(const PetUsers& pet);
  void ShowSearchDetails();

  /// The row's button in the hub.
  void OpenPetInformationPopUp();
  /// The row's button in the battle scene: a team slot takes the row's place, unless the team is full.
  void SelectBattlePet();
  /// Makes this the pet that the play scene will show.
  void GetPetInformation();

  void Awake() override { Instance = this; }
};

}  // namespace wyldra
