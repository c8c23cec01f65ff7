#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// The hub's pointers, which lead a new player to catching, playing, traps and battles in turn.
class MainTutorial : public Component {
 public:
  Ref<GameObject> clickPetCap, clickPlayWithPet, clickTrap, clickBattle;

  // Each shows its pointer only if its tutorial is the next one to do.
  void OpenClickPetCap();
  void OpenClickPlayWithPet();
  void OpenClickTrap();
  /// Also waits for the player's level.
  void OpenClickBattle();

  void CloseClickPetCap() { clickPetCap->SetActive(false); }
  void ClosePlayWithPet() { clickPlayWithPet->SetActive(false); }
  void CloseClickTrap() { clickTrap->SetActive(false); }
  void CloseClickBattle() { clickBattle->SetActive(false); }

  void Start() override { OpenClickPetCap(); }
};

}  // namespace wyldra
