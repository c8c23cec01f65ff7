#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class Text;

/// Writes the gains of the item in use into whichever of these labels a floating text has.
class FloatingController : public Component {
 public:
  Ref<Text> power, speed, hieght, wiegh, iq, health, exp;

  void Start() override;
};

}  // namespace wyldra
