#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

/// The screen as a player finds it, for whatever plays the game without eyes. Lists are in drawing order.
namespace wyldra::UiInspector {

struct ControlInfo {
  std::string name;
  /// Its first visible text, if it has any.
  std::string text;
};

struct Aim {
  /// Where a tap hits the control, in screen pixels.
  std::optional<Vec2> point;
  /// Without a point, the reason: "hidden", "covered", "disabled", "off screen" or "not found".
  std::string failure;
};

/// Leaves out texts that are clipped away, off screen or wholly behind blocking images.
std::vector<std::string> VisibleTexts();
/// The buttons, toggles, sliders, drop-downs and input fields that a tap can reach now.
std::vector<ControlInfo> ReachableControls();
/// Aims at the `index`th control with that object name or text, among those that a player could tap now or
/// after scrolling, and scrolls its list to it.
Aim AimAt(std::string_view nameOrText, int index = 0);
/// One line for each visible text that is cut, spills, is under 32 px, does not fit on the control that it
/// names or shows a variable unfilled, and each control under 120 px.
std::vector<std::string> Audit();

}  // namespace wyldra::UiInspector
