/*
 * Reads and sets the clocks of the current run, so these calls need a live Runtime.
 */
#include "platform/scene/Time.h"

#include "platform/scene/Runtime.h"

namespace wyldra {

float Time::DeltaTime() { return Runtime::Current().time.delta; }
double Time::Now() { return Runtime::Current().time.now; }
// The slack is 0.00001 s: a sum that stops at 1.999995 still reaches 2.
bool Time::HasReached(double moment) { return Now() + 1e-5 >= moment; }
std::uint64_t Time::FrameCount() { return Runtime::Current().time.frameCount; }
float Time::FixedStepFraction() {
  return static_cast<float>(Runtime::Current().time.unstepped / kFixedDelta);
}
void Time::SetTargetFrameRate(int framesPerSecond) { Runtime::Current().targetFrameRate = framesPerSecond; }

DateTime Clock::UtcNow() { return Runtime::Current().wallClock(); }

}  // namespace wyldra
