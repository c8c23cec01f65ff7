/*
 * Reads the playing pet's id from text, taking 0 when it is no number, and gives a pointer into
 * the stored list, not a copy.
 */
#include "play/OwnedPet.h"

#include <algorithm>

#include "core/player/PetIsPlaying.h"
#include "core/player/PetStorageRepository.h"
#include "platform/text/Culture.h"

namespace wyldra {

PetUsers* OwnedPetOnShow() {
  std::vector<PetUsers>& pets = PetStorageRepository::Instance->response.data;
  const int id = Culture::ParseInt(PetIsPlaying::instance->id).value_or(0);
  const auto found = std::ranges::find(pets, id, &PetUsers::id);
  return found == pets.end() ? nullptr : &*found;
}

}  // namespace wyldra
