#pragma once

#include "play/items/DistanceScale.h"

namespace wyldra {

/// A toy looks equally large in hand and wherever it goes.
class ScaleToy : public DistanceScale {
 public:
  float scaleRatio = 1;

  void Update() override { Rescale(scaleRatio); }
};

}  // namespace wyldra
