#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/Control.h"
#include "platform/ui/RectTransform.h"

namespace wyldra {

/// A value along a left-to-right track. When not `interactable` it is a progress bar: it keeps its colours
/// and lets touches through. Only a disabled slider looks switched off.
class Slider : public Control {
 public:
  /// Shown clamped to the range.
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  /// Optional. Its x anchors are kept from 0 to the value's fraction of its parent.
  Ref<RectTransform> fill;
  /// Optional. Its x anchors are kept at the value's fraction of its parent, which is then the track.
  Ref<RectTransform> handle;
  /// Raised by the player's changes only.
  Event<float> onValueChanged;

  /// The value's place in the range, 0 to 1.
  float Fraction() const;

  void Arrange() override;
  void Restyle(Look& look) const override {
    if (!IsEnabled()) Control::Restyle(look);
  }
  bool CatchesTouches() const override { return interactable; }
  void OnTouchDown(Vec2 point) override { OnTouchMove(point); }
  void OnTouchMove(Vec2 point) override;
  bool KeepsDrag(Vec2) const override { return true; }
};

}  // namespace wyldra
