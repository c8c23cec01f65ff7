/*
 * Measures the frames of the item shop during five slow swipes over its offers, after a second in
 * which the shop can open.
 */
#include "bench/SceneBenchmark.h"
#include "support/HubSteps.h"

namespace wyldra::test {
namespace {

void OpenItemShop(Sandbox& sandbox) {
  SignInAsGuest(sandbox.player);
  sandbox.player.Tap("OpenItemShopCanvas");
  sandbox.player.Wait(1);
}

void ScrollOffers(TestPlayer& player) {
  for (int flick = 0; flick < 5; ++flick) player.Swipe({540, 300}, {540, 1200}, 1);
}

BENCHMARK_CAPTURE(SceneFrames, ItemShop, OpenItemShop, ScrollOffers)->Apply(Once);

}  // namespace
}  // namespace wyldra::test
