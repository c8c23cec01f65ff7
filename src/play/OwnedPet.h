#pragma once

#include "core/records/PetUsers.h"

namespace wyldra {

/// The entry of the owned-pet list that PetIsPlaying names; null when the list has none. It lasts until the
/// next reload.
PetUsers* OwnedPetOnShow();

}  // namespace wyldra
