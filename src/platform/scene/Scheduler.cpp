/*
 * Calls enter through a locked inbox, get a due time in AdoptNewCalls and run in RunDueCalls;
 * routines start at once and continue in ResumeRoutines. An empty owner marks an entry as
 * finished. Entries are erased after a walk, not during it, and the lists keep references valid
 * when a callback adds more.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>

#include "platform/scene/Fault.h"

namespace wyldra {

namespace {

// Callers stay suspended while they await, so only the deepest routine has a condition to test.
RoutineFrame& Innermost(RoutineFrame& frame) { return frame.callee ? Innermost(*frame.callee) : frame; }

// An untied `self` belongs to a routine without a tracked first parameter, and never counts as
// destroyed.
bool RunsInsideDestroyed(const RoutineFrame& frame) {
  return (frame.self.IsTied() && !frame.self) || (frame.callee && RunsInsideDestroyed(*frame.callee));
}

}  // namespace

void Scheduler::Add(TimedCall call) {
  const std::lock_guard lock(incomingMutex);
  incoming.push_back(std::move(call));
}

void Scheduler::AdoptNewCalls() {
  const std::lock_guard lock(incomingMutex);
  for (TimedCall& call : incoming) {
    const double due = Time::Now() + call.delay;
    calls.push_back({std::move(call), due});
  }
  incoming.clear();
}

void Scheduler::Cancel(const Lifeline& owner, const TimedCall::Name& name) {
  // Brings in calls still in the inbox, so they can be cancelled too.
  AdoptNewCalls();
  for (Pending& pending : calls) {
    if (pending.call.owner == owner && pending.call.name == name) pending.call.owner = {};
  }
}

void Scheduler::RunDueCalls() {
  AdoptNewCalls();
  auto pending = calls.begin();
  // The count is fixed up front, so calls added by a callback wait for the next pass.
  for (std::size_t left = calls.size(); left > 0; --left, ++pending) {
    TimedCall& call = pending->call;
    if (!call.owner || !Time::HasReached(pending->due)) continue;
    if (call.interval > 0) {
      // With due 2.0, interval 0.05 and now 2.1, the next due time is 2.1, not 2.05, so missed
      // repeats do not pile up.
      pending->due = std::max(pending->due + call.interval, Time::Now());
    } else {
      call.owner = {};
    }
    RunGuarded(call.call.target_type(), call.call);
  }
  calls.remove_if([](const Pending& entry) { return !entry.call.owner; });
}

void Scheduler::Start(Component& owner, Routine routine) {
  Running& running = routines.emplace_back(Running{owner.Life(), &typeid(owner), std::move(routine)});
  Resume(running, running.routine.Frame());
}

void Scheduler::Resume(Running& running, RoutineFrame& frame) {
  frame.isReady = nullptr;
  frame.handle.resume();
  const RoutineFrame& outermost = running.routine.Frame();
  // An inner routine that ends continues its caller within the same resume, so the outermost one
  // is checked, and its error is the one nobody awaits.
  if (!outermost.handle.done()) return;
  running.owner = {};
  if (outermost.error) RunGuarded(*running.ownerType, [&] { std::rethrow_exception(outermost.error); });
}

void Scheduler::ResumeRoutines(bool endOfFrame) {
  auto running = routines.begin();
  for (std::size_t left = routines.size(); left > 0; --left, ++running) {
    if (!running->owner) continue;
    RoutineFrame& frame = Innermost(running->routine.Frame());
    if (frame.waitsForEndOfFrame != endOfFrame) continue;
    try {
      if (frame.isReady()) Resume(*running, frame);
    } catch (const std::exception& error) {
      running->owner = {};
      ReportFault(*running->ownerType, error);
    }
  }
  routines.remove_if([](const Running& entry) { return !entry.owner; });
}

void Scheduler::DropOrphans() {
  routines.remove_if(
      [](const Running& running) { return !running.owner || RunsInsideDestroyed(running.routine.Frame()); });
}

}  // namespace wyldra
