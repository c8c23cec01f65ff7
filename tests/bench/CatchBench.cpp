#include "bench/SceneBenchmark.h"
#include "catching/encounter/PetCatchController.h"
#include "catching/rings/RingCount.h"
#include "platform/math/Random.h"
#include "support/CatchSteps.h"
#include "support/HubSteps.h"

namespace wyldra::test {
namespace {

void ReachCameraPicture(Sandbox& sandbox) {
  SignInAsGuest(sandbox.player);
  EnterCatchScene(sandbox.player);
}

void ReachMeadow(Sandbox& sandbox) {
  ReachCameraPicture(sandbox);
  sandbox.player.Tap("SwitchModeCamera");
}

BENCHMARK_CAPTURE(SceneFrames, CatchInCameraPicture, ReachCameraPicture, CatchPet)->Apply(Once);
BENCHMARK_CAPTURE(SceneFrames, CatchInMeadow, ReachMeadow, CatchPet)->Apply(Once);

/// A camera that moves is the dearest to draw for.
void LookAround(TestPlayer& player) {
  for (int step = 0; step < 180; ++step) player.Turn(2, 0);
}

void ReachPetInMeadow(Sandbox& sandbox) {
  ReachMeadow(sandbox);
  WalkUntilPetAppears(sandbox.player);
}

BENCHMARK_CAPTURE(SceneFrames, TurningInCameraPicture, ReachCameraPicture, LookAround)->Apply(Once);
BENCHMARK_CAPTURE(SceneFrames, TurningInMeadow, ReachPetInMeadow, LookAround)->Apply(Once);

enum class Quarry { Easy, Roaming };

/// The percentage of swipes of each length that hit, up to 8 degrees off straight up. The player turns to
/// face a roaming pet first, but not an easy one.
void RingHitRate(benchmark::State& state, void (*reach)(Sandbox&), Quarry quarry) {
  constexpr int kPets = 20;
  constexpr int kLengths[] = {200, 300, 400, 500, 600, 700, 900};
  constexpr float kWobbleDegrees = 8;
  Sandbox sandbox;
  TestPlayer& player = sandbox.player;
  reach(sandbox);
  PetCatchController& catcher = player.Find<PetCatchController>();
  player.Find<RingCount>().AddBuyRing(kPets * std::size(kLengths));
  if (quarry == Quarry::Roaming) {
    CatchPet(player);
    catcher.totalPetCatchedInToturial = PetCatchController::kEasyCatches;
  }

  RandomGenerator hand;
  for (auto _ : state) {
    for (int pet = 0; pet < kPets; ++pet) {
      WalkUntilPetAppears(player);
      // Kept from the controller, a hit leaves the pet wandering for the next throw.
      catcher.SetEnabled(false);
      for (const int length : kLengths) {
        if (quarry == Quarry::Roaming) FacePet(player);
        catcher.canCatchPet = true;
        const float angle = glm::radians(hand.Real(-kWobbleDegrees, kWobbleDegrees));
        ThrowRing(player, static_cast<float>(length) * Vec2(std::sin(angle), std::cos(angle)));
        player.Wait(3);
        state.counters[std::to_string(length) + "px_percent"] += catcher.canCatchPet ? 0 : 100.0 / kPets;
      }
      catcher.isCollided = false;
      catcher.timer = 0;
      catcher.SetEnabled(true);
      player.Wait(1);
    }
  }
}

BENCHMARK_CAPTURE(RingHitRate, EasyInCameraPicture, ReachCameraPicture, Quarry::Easy)->Apply(Once);
BENCHMARK_CAPTURE(RingHitRate, EasyInMeadow, ReachMeadow, Quarry::Easy)->Apply(Once);
BENCHMARK_CAPTURE(RingHitRate, RoamingInCameraPicture, ReachCameraPicture, Quarry::Roaming)->Apply(Once);
BENCHMARK_CAPTURE(RingHitRate, RoamingInMeadow, ReachMeadow, Quarry::Roaming)->Apply(Once);

}  // namespace
}  // namespace wyldra::test
