#pragma once

#include "play/spawn/PetPlacer.h"

namespace wyldra {

/// On each row of the play scene's storage panel: replaces the pet on show with the row's pet.
class ChoicePet : public PetPlacer {
 public:
  void SpawnPet();

 private:
  /// This row has placed its pet.
  bool isPet = false;
};

}  // namespace wyldra
