#pragma once

#include "art/pets/Figure.h"
#include "platform/scene/GameObject.h"

// What a rarity adds to a pet.
namespace wyldra::art {

// In the order of kPetRarities.
enum class Rank { Common, Uncommon, Rare, Epic, Legendary };

inline constexpr float kCrownHeight = 0.28f;

// A collar, or a scarf with perhaps glowing markings and a crown, skinned like the figure. Empty for Common.
MeshData BuildFinery(const Figure& figure, Rank rank);

// The golden ring and rising sparkles around a legendary pet.
void AddAura(GameObject& object);

}  // namespace wyldra::art
