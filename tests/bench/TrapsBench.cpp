/*
 * Measures the trap scene while three kinds of trap are thrown and one is collected.
 */
#include "bench/SceneBenchmark.h"
#include "support/HubSteps.h"
#include "support/TrapSteps.h"

namespace wyldra::test {
namespace {

void ReachTraps(Sandbox& sandbox) {
  SignInAsGuest(sandbox.player);
  EnterTrapScene(sandbox.player);
}

void SetThreeAndClaimOne(TestPlayer& player) {
  for (const char* kind : {"Traps", "Super Traps", "Flash Traps"}) ThrowTrap(player, kind);
  // Moves the clock on four hours, so that a trap can be claimed without playing them.
  player.Skip(4 * 3600);
  player.Wait(3);
  TapPlacedTrap(player);
  CollectTrap(player);
}

BENCHMARK_CAPTURE(SceneFrames, Traps, ReachTraps, SetThreeAndClaimOne)->Apply(Once);

}  // namespace
}  // namespace wyldra::test
