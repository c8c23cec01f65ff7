/*
 * Jobs move from posted to released to a local batch, with one mutex guarding both lists and the
 * busy flag.
 */
#include "desktop/services/ads/ServiceThread.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Fault.h"

namespace wyldra::desktop {

void ServiceThread::Post(Job job) {
  const std::lock_guard lock(mutex);
  posted.push_back(std::move(job));
}

void ServiceThread::Release() {
  const std::lock_guard lock(mutex);
  if (posted.empty()) return;
  std::ranges::move(posted, std::back_inserter(released));
  posted.clear();
  changed.notify_all();
}

void ServiceThread::WaitUntilIdle() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return released.empty() && !busy; });
}

void ServiceThread::Run(std::stop_token stop) {
  std::unique_lock lock(mutex);
  while (changed.wait(lock, stop, [this] { return !released.empty(); }) && !stop.stop_requested()) {
    // Taking the whole batch lets jobs run unlocked, so a job may call Post itself.
    std::vector<Job> jobs = std::exchange(released, {});
    busy = true;
    lock.unlock();
    for (const Job& job : jobs) RunGuarded(job.target_type(), job);
    // Whatever the jobs captured is destroyed before busy clears, so WaitUntilIdle never returns
    // while that is still going on.
    jobs.clear();
    lock.lock();
    busy = false;
    changed.notify_all();
  }
}

}  // namespace wyldra::desktop
