/*
 * Turns what was queued since the last frame into one snapshot in `frame`. Keys, wheel and pinch
 * are emptied at once, but touches may wait: down, move, move, up is read as Began, one Moved and
 * Ended over three frames.
 */
#include "platform/input/InputSystem.h"

#include <utility>

namespace wyldra {

void InputSystem::BeginFrame() {
  frame.keys = std::exchange(keyQueue, {});
  frame.wheel = std::exchange(wheelQueue, 0.f);
  frame.pinch = std::exchange(pinchQueue, std::nullopt);
  AdvanceTouch();
}

// Moves are merged, but a beginning and an end each get a frame of their own.
void InputSystem::AdvanceTouch() {
  std::optional<Touch>& touch = frame.touch;
  if (touch && touch->phase == TouchPhase::Ended) touch.reset();
  // The delta starts again at zero, and the moves read below add to it.
  if (touch) *touch = {TouchPhase::Stationary, touch->position};

  while (!touchQueue.empty()) {
    const Touch next = touchQueue.front();
    // The event stays queued, so the merged move gets its own frame first.
    if (touch && touch->phase == TouchPhase::Moved && next.phase != TouchPhase::Moved) return;
    touchQueue.pop_front();
    frame.pointer = next.position;
    if (!touch) {
      // A move or an end without a beginning belongs to no touch and is dropped.
      if (next.phase != TouchPhase::Began) continue;
      touch = next;
      return;
    }
    if (next.phase == TouchPhase::Began) continue;
    *touch = {next.phase, next.position, touch->delta + next.position - touch->position};
    if (next.phase == TouchPhase::Ended) return;
  }
}

}  // namespace wyldra
