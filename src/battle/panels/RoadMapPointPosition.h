#pragma once

#include "platform/graphics/Screen.h"
#include "platform/ui/RectTransform.h"

namespace wyldra {

/// Moves a road map's point to the place that it has on a tall screen.
class RoadMapPointPosition : public Component {
 public:
  float posX = 0, posY = 0;

  static constexpr bool IsTallScreen(int width, int height) {
    return height == 2 * width || (width == 1440 && height == 2960);
  }

  void Start() override {
    if (IsTallScreen(Screen::kWidth, Screen::kHeight))
      RectTransform::Of(Object()).anchoredPosition = {posX, posY};
  }
};

}  // namespace wyldra
