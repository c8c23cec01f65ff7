/*
 * Copies an owned pet's stats field by field, for both GlobalControl and PetIsPlaying; a field
 * added to PetFacts needs a line here to be taken from PetUsers.
 */
#include "core/player/PetFacts.h"

namespace wyldra {

void PetFacts::CopyStats(const PetUsers& pet) {
  userId = pet.userId;
  petId = pet.petId;
  name = pet.name;
  level = pet.level;
  rarity = pet.rarity;
  classPets = pet.classPets;
  element = pet.element;
  experience = pet.experience;
  experienceUp = pet.experienceUp;
  power = pet.power;
  speed = pet.speed;
  health = pet.health;
  weight = pet.weight;
  height = pet.height;
  crystalUp = pet.crystalUp;
  powerUp = pet.powerUp;
  speedUp = pet.speedUp;
}

}  // namespace wyldra
