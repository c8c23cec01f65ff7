#pragma once

#include "collection/PetButtonController.h"
#include "collection/PetStorageManager.h"
#include "scenes/kit/Kit.h"

namespace wyldra::scenes {

struct PetStoragePlan {
  std::string titleKey = "Pets";
  kit::Tone tone = kit::Tone::Violet;
  /// The name of each row: the operation that its button runs.
  std::string rowName;
  /// Binds a new row's button, and adds whatever else the scene's rows carry.
  std::function<void(PetButtonController& row, Button& button)> equipRow;
  /// Room that the list leaves free along the bottom.
  float footerHeight = 0;
};

struct PetStoragePanel {
  /// On "PetStorageCanvas". Its rows are in "ItemInventoryContent".
  PetStorageManager& manager;
  /// Its close button, "ClosePetStorageCanvas", is already bound.
  kit::Sheet sheet;
  GameObject& footer;
};

/// The searchable list of owned pets. The scene needs a PetStorageRepository.
PetStoragePanel BuildPetStoragePanel(GameObject& canvas, const PetStoragePlan& plan);

}  // namespace wyldra::scenes
