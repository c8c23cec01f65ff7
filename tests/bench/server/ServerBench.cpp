/*
 * Measures the server from a client's side: single requests that read or write, and the start on
 * an empty data folder. Measure keeps its own times, because the median and the 99th percentile
 * need each one and not just their sum. It hands the same times to the library, which is why
 * Repeat asks for manual time.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "server/support/Sandbox.h"

namespace wyldra::server::test {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Times `step` once for each iteration, after the untimed `prepare`, and reports the spread.
void Measure(
    benchmark::State& state, const std::function<void()>& step,
    const std::function<void()>& prepare = [] {}) {
  std::vector<double> times;
  for ([[maybe_unused]] auto iteration : state) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    step();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(taken.count());
    times.push_back(Milliseconds(taken).count());
  }
  std::ranges::sort(times);
  state.counters["median_ms"] = times[times.size() / 2];
  // With 2000 iterations this is entry 1980 of the sorted times. With 30 or 100 it is the last
  // one, the slowest.
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
}

/// One client on loopback repeating one request, with the given number of further pets.
void Request(benchmark::State& state, const char* target, int pets) {
  Sandbox sandbox;
  Client client = sandbox.Guest();
  // The gold lets the purchase be repeated a thousand times. One transaction spares a commit for
  // each pet.
  std::string statements = "BEGIN; UPDATE players SET gold = 100000000;";
  for (int i = 0; i < pets; ++i) statements += "INSERT INTO pets (player_id, species) VALUES (1, 'Dog');";
  sandbox.Sql(statements + "COMMIT");

  Reply reply;
  Measure(state, [&] { reply = client.Get(target); });
  reply.Data();  // A refusal would be quick for the wrong reason.
}

void ReadyOnANewDataFolder(benchmark::State& state) {
  std::optional<Sandbox> sandbox;
  // Only the start is timed. The emplace before it destroys the last sandbox, so every start finds
  // a new one.
  Measure(
      state, [&] { sandbox->Start(); }, [&] { sandbox.emplace(); });
}

template <int kIterations>
void Repeat(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(kIterations)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Request, ReadPlayer, "/UserInfor/UserInfor", 0)->Apply(Repeat<2000>);
BENCHMARK_CAPTURE(Request, ReadShop, "/Shop/GetItemList", 0)->Apply(Repeat<2000>);
BENCHMARK_CAPTURE(Request, ReadThousandPets, "/Pets/GetListPetOfUser", 999)->Apply(Repeat<100>);
BENCHMARK_CAPTURE(Request, WritePurchase, "/Shop/BuyItem?itemId=1", 0)->Apply(Repeat<1000>);
BENCHMARK(ReadyOnANewDataFolder)->Apply(Repeat<30>);

}  // namespace
}  // namespace wyldra::server::test
