#pragma once

#include "platform/math/Random.h"
#include "platform/scene/Time.h"

namespace wyldra {

/// Seeds the shared generator with the wall clock's millisecond, 0 to 999.
inline void ReseedRandom() {
  using namespace std::chrono_literals;
  Random::Seed(Clock::UtcNow().time_since_epoch() % 1s / 1ms);
}

}  // namespace wyldra
