#pragma once

#include <array>

#include "platform/scene/GameObject.h"
#include "scenes/kit/Theme.h"

/// What the house adverts say and look like. Each is a tip about a part of the game.
namespace wyldra::desktop {

class AdvertScreen;

struct HouseAdvert {
  const char* headline;
  const char* tip;
  /// The name of a pet portrait, and of the items around it.
  const char* pet;
  std::array<const char*, 3> items;
  kit::Tone tone;
};

/// They repeat, so any number will do.
const HouseAdvert& HouseAdvertAt(int number);

AdvertScreen& BuildAdvertScreen(const HouseAdvert& advert);
/// An overlay whose one button is the whole strip.
GameObject& BuildBanner(const HouseAdvert& advert, float height);

}  // namespace wyldra::desktop
