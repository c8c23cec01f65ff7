/*
 * Checks the drawn icons by their pixels, names and proportions, against the icon folder and the
 * server's achievement list. CoveredShare tells an empty or a filled picture from a proper
 * drawing.
 */
#include "art/Icons.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/device/Device.h"

namespace wyldra::art {
namespace {

// Counts only fully opaque pixels, so soft edges are left out: 30 of 100 pixels at alpha 255 give
// 0.3.
float CoveredShare(const SpriteRef& sprite) {
  const std::vector<Pixel>& pixels = sprite->texture->Pixels().pixels;
  return 1.0f * std::ranges::count(pixels, 255, &Pixel::a) / pixels.size();
}

TEST(Icons, EveryDrawingShowsOnAClearBackground) {
  std::vector<SpriteRef> icons;
  for (const auto& file : std::filesystem::directory_iterator(Device::AssetPath("icons"))) {
    icons.push_back(Icon(file.path().stem().string()));
  }
  for (const auto& set : {ElementIcons(), RarityIcons(), AchievementIcons()})
    icons.insert(icons.end(), set.begin(), set.end());
  for (const SpriteRef& icon : icons) {
    // Too low a share means that hardly anything was drawn, too high a one that the background is
    // not clear.
    EXPECT_THAT(CoveredShare(icon), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.97f))) << icon->name;
  }
}

TEST(Icons, EveryAchievementOfTheServerHasASpriteNamedAfterItsType) {
  std::vector<std::string> names;
  for (const SpriteRef& icon : AchievementIcons()) names.push_back(icon->name);
  for (const auto& achievement :
       nlohmann::json::parse(std::ifstream(Device::AssetPath("server/achievements.json")))) {
    EXPECT_THAT(names, testing::Contains(achievement.at("type").get<std::string>()));
  }
}

TEST(Icons, RoadMapsFillTheScreen) {
  for (const Tournament tournament : {Tournament::Power, Tournament::Speed}) {
    for (const SpriteRef& map : RoadMapBackgrounds(tournament)) {
      EXPECT_NEAR(map->Size().x / map->Size().y, 9.0f / 16, 0.001f) << map->name;
      // A road map is the opposite case: it must leave practically nothing see-through.
      EXPECT_GT(CoveredShare(map), 0.99f) << map->name;
    }
  }
}

}  // namespace
}  // namespace wyldra::art
