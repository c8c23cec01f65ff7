/*
 * Maps a value to a fraction of the track for the fill and the handle, and a touch on the track
 * back to a value.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/system/Placement.h"

namespace wyldra {

float Slider::Fraction() const {
  const float fraction = (value - minValue) / (maxValue - minValue);
  // An empty range with the value on it divides 0 by 0, which would pass through clamp as NaN.
  return std::isnan(fraction) ? 0 : std::clamp(fraction, 0.f, 1.f);
}

void Slider::Arrange() {
  if (fill) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = Fraction();
  }
  if (handle) handle->anchorMin.x = handle->anchorMax.x = Fraction();
}

void Slider::OnTouchMove(Vec2 point) {
  const Placement track = Placement::Of(handle ? *handle->Object().Parent() : Object());
  if (track.IsCollapsed() || track.size.x <= 0) return;
  const float touched =
      std::lerp(minValue, maxValue, std::clamp(track.ToLocal(point).x / track.size.x, 0.f, 1.f));
  // A drag that leaves the value unchanged, such as one past an end, raises no event.
  if (touched == value) return;
  value = touched;
  onValueChanged.Raise(value);
}

}  // namespace wyldra
