#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics/Sprite.h"

namespace wyldra::art {

/// The drawing assets/icons/NAME.svg, loaded when it is first shown. All are square but "logo" (24:11).
///
/// Things:  gold diamond crystal experience ring ball trap bolt gift star shop paw bag trophy ticket camera
/// map
///          bell food toy shield swords heart flag calendar phone advert smoke
/// Figures: power speed weight height clock steps
/// Menus:   settings leaderboard help lock language music sound profile home swap warning wrench update
/// spinner
///          cross (red)
/// White, for coloured buttons: close back next previous check plus edit search share info question
/// Pointers: hand (points up, fingertip at 0.41 of the width) arrow (points down)
/// Sets:    element-Fire..., rarity-Common..., achievement-Catch...; the sprite's name is what follows the
/// dash Brand:   logo app
SpriteRef Icon(std::string_view name);

/// Whole sets, for lookups by sprite name ("Fire", "Legendary", "Catch").
std::vector<SpriteRef> ElementIcons();
std::vector<SpriteRef> RarityIcons();
std::vector<SpriteRef> AchievementIcons();

enum class Tournament { Power, Speed };

/// Full-screen scenery for a tournament's road map, in the order travelled. The land begins a quarter of the
/// way down, and the middle two thirds of its width are clear for the road.
std::vector<SpriteRef> RoadMapBackgrounds(Tournament tournament);

}  // namespace wyldra::art
