#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

class Image;
class Text;

/// A tournament's road, with a point for each win. When the points run out it goes on in the next landscape.
/// While the wins are not known it only slides.
struct RoadMap {
  void Open(std::optional<int> wins, const Template& marker) const;
  void Close(std::optional<int> wins, const Template& marker) const;

  Ref<GameObject> panel;
  Ref<Image> background;
  std::vector<SpriteRef> sprites;
  std::vector<Ref<GameObject>> points;
  std::vector<Ref<Text>> textPoints;
};

}  // namespace wyldra
