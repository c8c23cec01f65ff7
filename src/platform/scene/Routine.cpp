/*
 * Makes the conditions that a waiting routine is tested against.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Time.h"

namespace wyldra {

WaitUntil WaitForSeconds(float seconds) {
  return WaitUntil([frame = Time::FrameCount(), due = Time::Now() + seconds] {
    // The frame test keeps a zero wait from passing at once.
    return Time::FrameCount() > frame && Time::HasReached(due);
  });
}

WaitUntil NextFrame() { return WaitForSeconds(0); }

WaitUntil EndOfFrame() {
  WaitUntil wait([] { return true; });
  wait.endOfFrame = true;
  return wait;
}

}  // namespace wyldra
