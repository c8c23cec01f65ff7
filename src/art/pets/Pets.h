#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"

// The pets' models, clips and portraits. Nothing is meshed or painted until it is drawn. A species or rarity
// that is not in the lists below throws std::out_of_range.
namespace wyldra::art {

inline constexpr std::array<std::string_view, 12> kPetSpecies{"Dog",       "Elephant", "Raccoon", "Dragon",
                                                              "Penguin",   "Fox",      "Bear",    "Bat",
                                                              "Wild_Boar", "Deer",     "Duck",    "Cat"};
inline constexpr std::array<std::string_view, 5> kPetRarities{"Common", "Uncommon", "Rare", "Epic",
                                                              "Legendary"};
inline constexpr std::array<std::string_view, 5> kPetElements{"Fire", "Earth", "Metal", "Water", "Wood"};
inline constexpr std::array<std::string_view, 10> kPetClips{
    "Idle", "Stand", "Walk", "Run", "Attack", "AttackStand", "Eat", "Sleep", "Surprise", "Die"};

struct DressedPet {
  Ref<SkinnedMeshRenderer> body;  // Takes an element's texture or material; it starts in the Fire coat.
  Ref<Animation> animation;       // Has all of kPetClips, and loops "Idle" until told otherwise.
};

// Makes the object look like the pet: feet at y = 0, facing +z, over a blob shadow. Everything is added to
// the object itself.
DressedPet DressPet(GameObject& object, std::string_view species, std::string_view rarity);

// The body's coats, one named after each element. They suit every species.
const std::vector<TextureRef>& PetElementTextures();
const std::vector<MaterialRef>& PetElementMaterials();

// The upright cylinder that a standing pet fills, for colliders, agents and speech bubbles.
struct PetSize {
  float height;  // Ears, horns and crown included.
  float radius;  // Tail and wings left out.
};
PetSize SizeOfPet(std::string_view species);

// A three-quarter view of every pet, named species_rarity_element ("Fox_Rare_Fire").
const std::vector<SpriteRef>& PetPortraits();

}  // namespace wyldra::art
