#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// The panel of buttons with which the player sends pets onto the field.
class SwapPetControl : public Component {
 public:
  Ref<GameObject> groupPet, groupPetContent;
  Template buttonPetPrefabs;
  bool isOpen = false;
  /// The next opening makes the buttons.
  bool isFirstTimeOpen = true;

  void SwapPetButton() { isOpen ? CloseGroupPet() : OpenGroupPet(); }
  void OpenGroupPet();
  void CloseGroupPet() { Show(false); }

  void Start() override { Show(true); }

 private:
  void Show(bool open);
};

}  // namespace wyldra
