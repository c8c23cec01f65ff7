#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace wyldra::desktop {

/// A thread that runs jobs in order. A posted job waits for the next `Release`, so that the main thread
/// decides between which two frames it runs. Safe from any thread; jobs not yet begun are dropped at the end.
class ServiceThread {
 public:
  using Job = std::function<void()>;

  void Post(Job job);
  void Release();
  /// Returns once every released job has run.
  void WaitUntilIdle();

 private:
  void Run(std::stop_token stop);

  std::mutex mutex;
  std::condition_variable_any changed;
  std::vector<Job> posted, released;
  bool busy = false;
  // Last, so that it stops before the rest goes.
  std::jthread thread{[this](std::stop_token stop) { Run(stop); }};
};

}  // namespace wyldra::desktop
