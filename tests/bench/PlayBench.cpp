/*
 * Measures the play scene while a pet is fed and a ball is thrown, over the terrain and over the
 * camera picture. The eight seconds after the throw belong to the play, so their frames count too.
 */
#include "bench/SceneBenchmark.h"
#include "support/HubSteps.h"
#include "support/PlaySteps.h"

namespace wyldra::test {
namespace {

void ReachTerrain(Sandbox& sandbox) {
  SignInAsGuest(sandbox.player);
  EnterPlayScene(sandbox.player);
}

void ReachCameraPicture(Sandbox& sandbox) {
  ReachTerrain(sandbox);
  sandbox.player.Tap("SwichCamera");
}

void FeedAndPlayBall(TestPlayer& player) {
  FeedPet(player, "Apple");
  PickToy(player, "Beachball");
  ThrowItem(player);
  player.Wait(8);
}

BENCHMARK_CAPTURE(SceneFrames, PlayOnTerrain, ReachTerrain, FeedAndPlayBall)->Apply(Once);
BENCHMARK_CAPTURE(SceneFrames, PlayOverCamera, ReachCameraPicture, FeedAndPlayBall)->Apply(Once);

}  // namespace
}  // namespace wyldra::test
