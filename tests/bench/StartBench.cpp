#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "bench/SceneBenchmark.h"
#include "platform/device/Files.h"

namespace wyldra::test {
namespace {

using namespace std::chrono_literals;

/// The real program on a new data folder, from its start until it logs that its first frame has been shown.
class RunningGame {
 public:
  explicit RunningGame(const std::filesystem::path& shaderCache) {
    setenv("MESA_SHADER_CACHE_DIR", shaderCache.c_str(), 1);
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("wyldra");
    const std::string log = folder.path / "log";
    std::string dataDir = "--data-dir=" + (folder.path / "data").string();
    char* const arguments[] = {program.data(), dataDir.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRWXU);

    const auto start = Stopwatch::now();
    bool running = posix_spawn(&process, program.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    while (running && ReadFile(log).value_or("").find("The window is open") == std::string::npos) {
      std::this_thread::sleep_for(1ms);
      running = waitpid(process, nullptr, WNOHANG) == 0;
    }
    if (!running) throw std::runtime_error("the game did not open its window");
    firstFrameMs = MillisecondsSince(start);
  }
  RunningGame(const RunningGame&) = delete;
  ~RunningGame() {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
  }

  /// The processor time of all its threads over the next seconds, as a percentage of one core.
  double Load() const {
    std::this_thread::sleep_for(1s);
    const double before = ProcessorMilliseconds(process);
    const auto start = Stopwatch::now();
    std::this_thread::sleep_for(2s);
    return 100 * (ProcessorMilliseconds(process) - before) / MillisecondsSince(start);
  }

  /// How often its main thread is found waiting.
  double AsleepPercent() const {
    constexpr int kLooks = 1000;
    int asleep = 0;
    for (int look = 0; look < kLooks; ++look) {
      std::this_thread::sleep_for(1ms);
      std::ifstream status("/proc/" + std::to_string(process) + "/stat");
      std::string id, name, state;
      status >> id >> name >> state;
      asleep += state == "S";
    }
    return 100.0 * asleep / kLooks;
  }

  double firstFrameMs = 0;

 private:
  TempFolder folder;
  pid_t process = 0;
};

/// The driver compiles its shaders on the first start ever, and keeps them for later ones.
void FirstFrame(benchmark::State& state) {
  constexpr int kLaterStarts = 5;
  const TempFolder shaderCache;
  for (auto _ : state) {
    state.counters["first_ever_ms"] = RunningGame(shaderCache.path).firstFrameMs;
    std::vector<double> times;
    for (int start = 0; start < kLaterStarts; ++start)
      times.push_back(RunningGame(shaderCache.path).firstFrameMs);
    std::ranges::sort(times);
    state.counters["later_ms"] = times[kLaterStarts / 2];
  }
}
BENCHMARK(FirstFrame)->Apply(Once);

void IdleWindow(benchmark::State& state) {
  const TempFolder shaderCache;
  const RunningGame game(shaderCache.path);
  for (auto _ : state) {
    state.counters["shown_core_percent"] = game.Load();
    state.counters["asleep_percent"] = game.AsleepPercent();
    // With no window manager to ask, this does to the window what one would.
    if (std::system("xdotool search --name '^Wyldra$' windowunmap --sync") != 0) {
      return state.SkipWithError("the window could not be minimised");
    }
    state.counters["minimised_core_percent"] = game.Load();
  }
}
BENCHMARK(IdleWindow)->Apply(Once);

BENCHMARK_CAPTURE(SceneFrames, SignIn, [](Sandbox&) {})->Apply(Once);

}  // namespace
}  // namespace wyldra::test
