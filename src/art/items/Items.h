#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"

// Models and pictures of the items. Every model is about 1 unit in its largest dimension and faces +z; scale
// its object to size it. Nothing is meshed until it is drawn.
namespace wyldra::art {

// Dresses the object as the item of that name, and gives the renderer; absent if the name has no model.
// The origin is the middle of the model, so a ball has a radius of 0.5, with these particulars:
// - "Ring" stands upright, its hole along z. The three traps are shut, as they are thrown.
// - "Balloon" has its string hanging below the unit, and takes any of BalloonMaterials().
// - "Goal" stands on its origin: 1 wide, 0.6 tall and 0.4 deep, its mouth towards +z.
// - "Snail", "Octopus", "Chest", "Rooster" and "Cactus" stand on their origin. They also get an Animator that
//   idles until one of the flags "walk", "run", "taunting", "attack", "victory" or "die" is raised.
Ref<MeshRenderer> AddItemModel(GameObject& object, std::string_view name);

// "Traps", "Super Traps" or "Flash Traps" set and baited, standing on the origin with its door towards +z.
Ref<MeshRenderer> AddPlacedTrapModel(GameObject& object, std::string_view name);

// Four colours, in the order of BalloonBursts() in Effects.h.
const std::vector<MaterialRef>& BalloonMaterials();

// Square pictures named as the items, and "Gold", "Diamond", "Goal" and the coin offers' icons "GoldCoins",
// "GoldPouch", "GoldSack" and "GoldChest".
const std::vector<SpriteRef>& ItemSprites();
// One of ItemSprites(); null for another name.
SpriteRef ItemSprite(std::string_view name);

}  // namespace wyldra::art
