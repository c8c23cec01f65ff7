/*
 * Counts particles after set amounts of game time, stepped by tenths of a second, for a single
 * burst and for a steady stream.
 */
#include "platform/graphics/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/scene/Runtime.h"

namespace wyldra {
namespace {

class ParticleSystemTest : public testing::Test {
 protected:
  static ParticleSystem& AddEffect(const Emitter& emitter) {
    return GameObject::Create("Effect").Add<ParticleSystem>(std::vector{emitter});
  }
  void Run(int tenths) {
    for (int i = 0; i < tenths; ++i) runtime.Frame(0.1f);
  }

  Runtime runtime;
};

TEST_F(ParticleSystemTest, ADelayedBurstComesOnceAndThenRemovesItsObject) {
  const Ref effect = AddEffect({.delay = 0.25f, .burst = 7, .life = {1}});
  effect->destroyWhenDone = true;
  Run(2);
  EXPECT_EQ(effect->ParticleCount(), 0);
  // One second in, the burst from 0.25 s is still alive. Its particles end near 1.25 s, before the
  // last check at 1.5 s.
  Run(8);
  EXPECT_EQ(effect->ParticleCount(), 7);
  Run(5);
  EXPECT_FALSE(effect);
}

TEST_F(ParticleSystemTest, AStreamKeepsItsRateUntilStoppedAndThenFades) {
  ParticleSystem& effect = AddEffect({.loop = true, .rate = 4, .life = {5}});
  Run(31);
  effect.Stop();
  Run(10);
  // 3.1 s at 4 a second is 12.4, so 12 whole particles. A second after Stop none has reached its
  // life of 5 s.
  EXPECT_EQ(effect.ParticleCount(), 12);
  Run(50);
  EXPECT_FALSE(effect.IsPlaying());
  effect.Play();
  // 0.3 s * 4 = 1.2, so one particle: the new run carries nothing over from the first.
  Run(3);
  EXPECT_EQ(effect.ParticleCount(), 1);
}

}  // namespace
}  // namespace wyldra
