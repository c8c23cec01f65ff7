#pragma once

#include "platform/ui/Widget.h"

namespace wyldra {

/// Cuts the object's children off at its rectangle, for drawing and for touches. Screen canvases only.
class ClipRect : public Widget {
 public:
  bool ClipsChildren() const override { return true; }
};

}  // namespace wyldra
