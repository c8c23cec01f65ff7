#pragma once

#include <chrono>
#include <cstdint>

namespace wyldra {

/// Game time: it passes only while frames run.
namespace Time {

inline constexpr float kFixedDelta = 0.02f;

/// Seconds that this frame covers; kFixedDelta during a physics step, and 0 behind a full-screen advert.
float DeltaTime();
/// Seconds since the run began.
double Now();
/// Whether Now() has come to `moment`, forgiving the rounding of summed frame times.
bool HasReached(double moment);
std::uint64_t FrameCount();
/// How far this frame lies between the last physics step and the next, from 0 to 1.
float FixedStepFraction();

void SetTargetFrameRate(int framesPerSecond);

}  // namespace Time

/// A moment in UTC.
using DateTime = std::chrono::system_clock::time_point;

/// The phone's wall clock, which a test can set and skip.
namespace Clock {

DateTime UtcNow();

}  // namespace Clock

}  // namespace wyldra
