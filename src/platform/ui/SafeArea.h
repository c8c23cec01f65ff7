#pragma once

#include "platform/ui/Widget.h"

namespace wyldra {

/// Lowers the top edge of its rectangle below whatever the phone lays over the top of the screen.
class SafeArea : public Widget {
 public:
  /// For the owner of such an overlay: its height in screen pixels, or 0 once it is gone.
  static void SetCoveredHeight(float pixels);

  void Arrange() override;
};

}  // namespace wyldra
