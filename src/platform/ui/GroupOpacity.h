#pragma once

#include "platform/ui/Widget.h"

namespace wyldra {

/// Fades an object and its children. At 0 they are neither drawn nor hit.
class GroupOpacity : public Widget {
 public:
  float opacity = 1;

  void Restyle(Look& look) const override { look.tint.a *= opacity; }
};

}  // namespace wyldra
