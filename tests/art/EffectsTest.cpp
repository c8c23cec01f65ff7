/*
 * Plays the effects in a real runtime, frame by frame, to see which ones end. Those that play once
 * must show particles early and then remove their own object, while the lasting ones must still
 * have particles after 25 seconds.
 */
#include <gtest/gtest.h>

#include "art/effects/Effects.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Runtime.h"

namespace wyldra::art {
namespace {

class Effects : public testing::Test {
 protected:
  void Run(float seconds) {
    constexpr float kStep = 0.05f;
    // Time moves only through these frames, so a second of play takes about twenty of them.
    for (float passed = 0; passed < seconds; passed += kStep) runtime.Frame(kStep);
  }

  Runtime runtime;
};

TEST_F(Effects, ThoseThatPlayOnceShowAndThenClearThemselvesAway) {
  using enum Effect;
  std::vector<Template> templates = BalloonBursts();
  for (const Effect effect : {Hit, Faint, RingHit, PetAppears, CatchShow, TrapDust, Fireworks, Confetti}) {
    templates.push_back(EffectTemplate(effect));
  }
  for (const Template& recipe : templates) {
    const Ref<GameObject> copy = Instantiate(recipe);
    Run(0.2f);
    EXPECT_GT(copy->Get<ParticleSystem>()->ParticleCount(), 0u) << recipe.name;
    Run(11);
    // The reference turns false once the object is destroyed, so an effect that merely ran out of
    // particles would fail here.
    EXPECT_FALSE(copy) << recipe.name;
  }
}

TEST_F(Effects, LastingOnesAndEveryElementsShotsKeepGoing) {
  using enum Effect;
  std::vector<Template> templates;
  for (const Effect effect : {RingSparkle, CatchHalo, TrapReady, Sleep, Hearts, Crumbs, FallingLeaves}) {
    templates.push_back(EffectTemplate(effect));
  }
  for (const std::string element : {"Fire", "Water", "Wood", "Metal", "Earth"}) {
    templates.push_back({element, [element](GameObject& shot) { AddShot(shot, element); }});
    templates.push_back({"Power" + element, [element](GameObject& shot) { AddPowerShot(shot, element); }});
  }
  for (const Template& recipe : templates) Instantiate(recipe);
  Run(25);
  // The copies run side by side and are found again by name, which is why the shots get names of
  // their own, such as "Fire" and "PowerFire".
  for (const Template& recipe : templates) {
    const Ref<ParticleSystem> particles = FindOn<ParticleSystem>(recipe.name);
    EXPECT_TRUE(particles && particles->ParticleCount() > 0) << recipe.name;
  }
}

}  // namespace
}  // namespace wyldra::art
