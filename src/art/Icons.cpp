#include "art/Icons.h"

#include <map>
#include <string>

#include "platform/device/Device.h"

namespace wyldra::art {
namespace {

constexpr int kIconPixels = 256;
constexpr int kLogoPixels = 960;
constexpr int kRoadMapPixels = 720;  // Below the screen's width, as drawing one holds up a frame.

/// A drawing called "SET-NAME" gives a sprite called "NAME".
SpriteRef Drawing(const std::string& folder, const std::string& name, int width, Sampling sampling = {}) {
  static std::map<std::string, SpriteRef> drawings;
  const std::string file = folder + '/' + name + ".svg";
  SpriteRef& sprite = drawings[file];
  if (!sprite) {
    sprite = MakeSprite(
        Texture::FromFile(name.substr(name.find('-') + 1), Device::AssetPath(file), width, 0, sampling));
  }
  return sprite;
}

std::vector<SpriteRef> IconSet(const std::string& set, std::initializer_list<const char*> names) {
  std::vector<SpriteRef> icons;
  for (const char* name : names) icons.push_back(Icon(set + '-' + name));
  return icons;
}

SpriteRef RoadMap(const std::string& name) {
  return Drawing("road-maps", name, kRoadMapPixels, {.mipmaps = false});
}

}  // namespace

SpriteRef Icon(std::string_view name) {
  return Drawing("icons", std::string(name), name == "logo" ? kLogoPixels : kIconPixels);
}

std::vector<SpriteRef> ElementIcons() {
  return IconSet("element", {"Fire", "Water", "Wood", "Metal", "Earth"});
}

std::vector<SpriteRef> RarityIcons() {
  return IconSet("rarity", {"Common", "Uncommon", "Rare", "Epic", "Legendary"});
}

std::vector<SpriteRef> AchievementIcons() {
  return IconSet("achievement", {"Catch", "Walk", "Battle", "Trap", "Feed", "Play", "LevelUp", "Login"});
}

std::vector<SpriteRef> RoadMapBackgrounds(Tournament tournament) {
  if (tournament == Tournament::Power)
    return {RoadMap("power-canyon"), RoadMap("power-peaks"), RoadMap("power-volcano")};
  return {RoadMap("speed-meadow"), RoadMap("speed-beach"), RoadMap("speed-night")};
}

}  // namespace wyldra::art
