#pragma once

#include <optional>

#include "platform/graphics/Drawable.h"

namespace wyldra {

// A soft round shadow on level ground below its object.
class BlobShadow : public Drawable {
 public:
  explicit BlobShadow(float radius = 0.5f) : radius(radius) {}

  void Submit(WorldView& view) const override;

  float radius;  // In the object's own units.
  float opacity = 0.3f;
  // The ground's world height, for things that fly: the shadow stays there and fades as they rise. Without it
  // the shadow lies at the object's origin.
  std::optional<float> groundHeight;
};

}  // namespace wyldra
