#pragma once

#include "core/replies/PetReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class BonusCanvasControl;
class PWPpetInformation;

/// Levels a pet up for crystals, from the hub or from the play scene.
class PetsLevelUpRepository : public RepositoryBase {
 public:
  static constexpr char urlPetLevelUp[] = "/PetUpGrade/PetsLevelUp";
  static inline Ref<PetsLevelUpRepository> Instance;

  Ref<ClaimStatusPopup> claimStatusPopup;
  /// In the hub only.
  Ref<BonusCanvasControl> popupBonus;
  /// The last reply, whatever its code.
  PetLevelUpResponse reponses;

  /// For the pet of the hub's information popup.
  void PetLevelUp();
  /// For the pet on show in the play scene.
  Routine PWPgetPetsLevelUp();

  void Awake() override { Instance = this; }
  void Start() override;

 private:
  Routine GetPetsLevelUp(bool hasCrystals);
  /// Whether a readable reply came, which is then in `reponses`; if not, the player has been told.
  Task<bool> Request(std::string petUserId);
  /// After a lost reply, reloads the pets and the player record and shows them in the popup.
  Task<void> ReloadShownPet();

  Ref<PWPpetInformation> petInformation;
};

}  // namespace wyldra
