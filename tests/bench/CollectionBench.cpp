/*
 * Measures the pet collection of a player who owns a thousand pets. The reach functions build on
 * one another, each playing one step further into the game, and SceneFrames calls its one on a new
 * sandbox for each measurement. Storage instead keeps a single sandbox for its whole run and times
 * one action at a time, so every action needs a partner that undoes it.
 */
#include "bench/SceneBenchmark.h"
#include "collection/PetStorageManager.h"
#include "platform/ui/InputField.h"
#include "support/CollectionSteps.h"
#include "support/HubSteps.h"

namespace wyldra::test {

namespace {

void ReachHubWithManyPets(Sandbox& sandbox) {
  StartWithPets(sandbox, 1000);
  SignInAsGuest(sandbox.player);
}

void ReachStorage(Sandbox& sandbox) {
  ReachHubWithManyPets(sandbox);
  OpenStorage(sandbox.player);
}

/// Times `act` with the drawn frame that follows, after an untimed `prepare`.
void Storage(benchmark::State& state, void (*prepare)(TestPlayer&), void (*act)(PetStorageManager&)) {
  Sandbox sandbox;
  TestPlayer& player = sandbox.player;
  ReachStorage(sandbox);
  player.options.draw = true;
  for (auto _ : state) {
    state.PauseTiming();
    // Without this, the second iteration would open a storage that is already open, or search a
    // list that is already filtered. Both partners let game time pass, which must stay out of the
    // timing.
    prepare(player);
    state.ResumeTiming();
    act(player.Find<PetStorageManager>());
    player.Frame();
  }
}

void CloseAgain(TestPlayer& player) {
  player.Find<PetStorageManager>().ClosePetStorageCanvas();
  player.Wait(0.7f);
}

void ShowEveryPet(TestPlayer& player) {
  player.Find<PetStorageManager>().OpenPetStorageCanvas();
  player.Wait(0.2f);
}

void Open(PetStorageManager& storage) { storage.OpenPetStorageCanvas(); }

/// Half of the names have an "o".
void Search(PetStorageManager& storage) {
  storage.nameSearch->text.assign(1, 'O');
  storage.SearchPetByName();
}

void ReachPetPopup(Sandbox& sandbox) {
  ReachStorage(sandbox);
  OpenPet(sandbox.player, 0);
}

BENCHMARK_CAPTURE(Storage, Open1000, CloseAgain, Open)
    ->Iterations(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Storage, Search1000, ShowEveryPet, Search)
    ->Iterations(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneFrames, StorageScroll1000, ReachStorage, FlingList)->Apply(Once);
BENCHMARK_CAPTURE(SceneFrames, Hub, ReachHubWithManyPets)->Apply(Once);
BENCHMARK_CAPTURE(SceneFrames, PetPopup, ReachPetPopup)->Apply(Once);

}  // namespace

}  // namespace wyldra::test
