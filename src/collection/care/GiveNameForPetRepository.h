#pragma once

#include <string>

#include "core/requests/RepositoryBase.h"

namespace wyldra {

class InputField;
class Text;

/// Renames the pet of the information popup.
class GiveNameForPetRepository : public RepositoryBase {
 public:
  static constexpr char urlGiveNameForPet[] = "/Pets/GiveNameForPet";

  Ref<ClaimStatusPopup> claimStatusPopup;
  /// Read-only, except from ChangeNameOfPet to GiveNameForPet.
  Ref<InputField> nameOfPet;
  Ref<Text> petUserID;

  void ChangeNameOfPet();
  void GiveNameForPet();

 private:
  Routine SendName(std::string petName);

  /// What a failed renaming puts back.
  std::string nameBeforeEdit;
};

}  // namespace wyldra
