#pragma once

#include "platform/ui/Widget.h"

namespace wyldra {

/// Base of the widgets that a finger works. A control is hit by its whole rectangle, drawn or not.
/// Points are in screen pixels.
class Control : public Widget {
 public:
  /// When false, or while the component is disabled, the control is switched off: it is drawn with
  /// `offLook`, never looks pressed, and swallows touches without answering them.
  bool interactable = true;
  /// Greyed and dimmed, so that a player sees at once that a tap would do nothing.
  Look offLook{.tint = {0.8f, 0.8f, 0.82f, 0.82f}, .saturation = 0.12f};

  bool IsSwitchedOn() const { return interactable && IsEnabled(); }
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
