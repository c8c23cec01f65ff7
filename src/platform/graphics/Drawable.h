#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

struct WorldView;

// A component that shows something in the world while it is enabled and its object is active.
class Drawable : public Component {
 public:
  virtual void Submit(WorldView& view) const = 0;
};

}  // namespace wyldra
