#pragma once

#include "play/PlayNames.h"
#include "play/items/DistanceScale.h"

namespace wyldra {

/// A thrown food looks half as large as it did in hand, however far it goes.
class ScaleFood : public DistanceScale {
 public:
  void Update() override {
    if (!IsInHand(Object())) Rescale(0.5f);
  }
};

}  // namespace wyldra
