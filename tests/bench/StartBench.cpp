#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "bench/Memory.h"
#include "bench/SceneBenchmark.h"
#include "platform/device/Files.h"

namespace wyldra::test {
namespace {

using namespace std::chrono_literals;

/// From starting the real program on a new data folder until it logs that its first frame has been shown.
void FirstFrame(benchmark::State& state) {
  std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("wyldra");
  for (auto _ : state) {
    const TempFolder folder;
    const std::string log = folder.path / "log";
    std::string dataDir = "--data-dir=" + (folder.path / "data").string();
    char* const arguments[] = {program.data(), dataDir.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRWXU);

    const auto start = std::chrono::steady_clock::now();
    pid_t game = 0;
    bool running = posix_spawn(&game, program.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    while (running && ReadFile(log).value_or("").find("The window is open") == std::string::npos) {
      std::this_thread::sleep_for(1ms);
      running = waitpid(game, nullptr, WNOHANG) == 0;
    }
    if (!running) return state.SkipWithError("the game did not open its window");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.counters["resident_MiB"] = ResidentMebibytes(game);
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
  }
}
BENCHMARK(FirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(SceneFrames, FirstScene, [](Sandbox&) {})->Apply(Once);

}  // namespace
}  // namespace wyldra::test
