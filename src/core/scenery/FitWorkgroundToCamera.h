#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Scales a background picture to fit inside the main camera's view, keeping its proportions.
class FitWorkgroundToCamera : public Component {
 public:
  void Start() override;
};

}  // namespace wyldra
