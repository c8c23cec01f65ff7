#pragma once

#include "platform/ui/Widget.h"

namespace wyldra {

/// Base of the widgets that a finger works. A control is hit by its whole rectangle, drawn or not.
/// Points are in screen pixels.
class Control : public Widget {
 public:
  /// When false the control is drawn with `disabledTint`. Like one whose component is disabled, it then
  /// swallows touches without answering them.
  bool interactable = true;
  Color disabledTint{0.72f, 0.72f, 0.76f, 1};

  bool IsUsable() const;

  virtual void OnTouchDown(Vec2 /*point*/) {}
  virtual void OnTouchMove(Vec2 /*point*/) {}
  /// Follows every `OnTouchDown`: the finger lifted, or a scroll list took it over.
  virtual void OnTouchUp() {}
  /// The finger went down and came up on the control.
  virtual void OnTap(Vec2 /*point*/) {}
  /// Whether a drag stays with this control instead of going to a scroll list around it.
  virtual bool KeepsDrag(Vec2 /*direction*/) const { return false; }

  void Restyle(Look& look) const override;
  bool CatchesTouches() const override { return true; }
};

}  // namespace wyldra
