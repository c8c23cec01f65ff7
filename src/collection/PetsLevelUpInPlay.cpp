/*
 * Sends the level-up request for the pet in play and turns the answer into a reward or failure
 * panel; the tutorial ends only on success, and without an answer neither panel opens.
 */
#include "collection/PetsLevelUpRepository.h"
#include "collection/TutorialPetLevelUp.h"
#include "core/player/PetIsPlaying.h"
#include "play/panels/PWPpetInformation.h"

namespace wyldra {

Routine PetsLevelUpRepository::PWPgetPetsLevelUp() {
  petInformation = FindByType<PWPpetInformation>();
  const bool answered = co_await Request(PetIsPlaying::instance->id, kServerError);
  if (!answered) co_return;
  if (reponses.IsOk()) {
    petInformation->OpenReward();
    TutorialPetLevelUp::Finish();
  } else if (reponses.IsError()) {
    petInformation->OpenFailedReward();
  }
}

}  // namespace wyldra
