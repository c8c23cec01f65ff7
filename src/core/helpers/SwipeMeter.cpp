/*
 * Turns the start and end of a touch into one Stroke, with the seconds between them, for a caller
 * that polls each frame.
 */
#include "core/helpers/SwipeMeter.h"

#include <utility>

#include "platform/input/Input.h"
#include "platform/scene/Time.h"

namespace wyldra {

std::optional<Stroke> SwipeMeter::Poll() {
  if (const auto began = Input::FirstTouchIn(TouchPhase::Began)) {
    start = began->position;
    startTime = Time::Now();
  }
  const auto ended = Input::FirstTouchIn(TouchPhase::Ended);
  if (!ended || !start) return std::nullopt;
  // Taking the start out means that another end without a new beginning gives nothing.
  return Stroke{*std::exchange(start, std::nullopt), ended->position,
                static_cast<float>(Time::Now() - startTime)};
}

}  // namespace wyldra
