#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Time.h"

namespace wyldra {

/// Lets an effect rise along its own up axis.
class NormalRingBehavior : public Component {
 public:
  static constexpr float kUnitsPerSecond = 0.5f;

  void Update() override {
    Object().SetPosition(Object().Position() + kUnitsPerSecond * Time::DeltaTime() * Object().Up());
  }
};

}  // namespace wyldra
