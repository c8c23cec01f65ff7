#include "desktop/phone/Stride.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wyldra::desktop {
namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kPeakG = 0.4f;
/// However slow the frames, both the rise and the dip of a step are sampled.
constexpr float kMaxPhasePerFrame = 0.25f;

}  // namespace

void Stride::Advance(float seconds) {
  phase = std::min(1.f, phase + std::min(seconds / kStepSeconds, kMaxPhasePerFrame));
}

float Stride::Jolt() const {
  return IsStepping() ? kPeakG * std::sin(2 * std::numbers::pi_v<float> * phase) : 0;
}

}  // namespace wyldra::desktop
