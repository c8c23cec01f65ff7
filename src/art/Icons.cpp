/*
 * Loads generated bitmaps by name on first request and keeps them for the rest of the run, so
 * repeated requests share one sprite. Icons and road maps both go through Drawing, whose cache is
 * keyed by file path. The set functions build "set-name" strings and look them up in the order
 * given, which is the order of the returned vector.
 */
#include "art/Icons.h"

#include <map>
#include <string>

#include "platform/device/Device.h"

namespace wyldra::art {
namespace {

/// A drawing called "SET-NAME" gives a sprite called "NAME".
SpriteRef Drawing(const std::string& folder, const std::string& name, Sampling sampling = {}) {
  // The sampling is not part of the key. That holds because a folder is asked for with one
  // sampling throughout.
  static std::map<std::string, SpriteRef> drawings;
  const std::string file = "drawings/" + folder + '/' + name + ".bmp";
  SpriteRef& sprite = drawings[file];
  if (!sprite) {
    // With no dash, find returns npos and adding 1 wraps to 0, so "logo" stays whole while
    // "element-Fire" becomes "Fire".
    sprite = MakeSprite(
        Texture::FromFile(name.substr(name.find('-') + 1), Device::GeneratedPath(file), 0, 0, sampling));
  }
  return sprite;
}

std::vector<SpriteRef> IconSet(const std::string& set, std::initializer_list<const char*> names) {
  std::vector<SpriteRef> icons;
  for (const char* name : names) icons.push_back(Icon(set + '-' + name));
  return icons;
}

SpriteRef RoadMap(const std::string& name) { return Drawing("road-maps", name, {.mipmaps = false}); }

}  // namespace

SpriteRef Icon(std::string_view name) { return Drawing("icons", std::string(name)); }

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
