#pragma once

#include <functional>
#include <vector>

#include "art/pets/Pets.h"
#include "platform/scene/GameObject.h"

// Templates that several scenes use.
namespace wyldra::scenes {

/// A reward tile with a ButtonItemBonus. It shows the icon until the game gives it a picture.
Template BonusRow(const std::string& icon = "gift");
/// A reward tile with an itemRewardController.
Template ItemRewardRow();

/// One template for each species and rarity, tagged "Pet". `equip` adds what the scene's pets carry.
using EquipPet = std::function<void(GameObject& pet, const art::DressedPet& look, art::PetSize size)>;
std::vector<Template> PetTemplates(const EquipPet& equip);

}  // namespace wyldra::scenes
