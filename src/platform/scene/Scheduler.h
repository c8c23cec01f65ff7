#pragma once

#include <list>
#include <mutex>
#include <vector>

#include "platform/scene/Component.h"

namespace wyldra {

/// Runs timed calls and routines, each in the order in which they were handed in.
class Scheduler {
 public:
  /// The one operation that other threads may call.
  void Add(TimedCall call);
  void Cancel(const Lifeline& owner, const TimedCall::Name& name);
  /// Fixes the due time of the calls added so far, before game time moves on.
  void AdoptNewCalls();
  void RunDueCalls();

  void Start(Component& owner, Routine routine);
  void ResumeRoutines(bool endOfFrame);
  /// Ends what belongs to destroyed owners.
  void DropOrphans();

 private:
  struct Pending {
    TimedCall call;
    double due;
  };
  struct Running {
    Lifeline owner;
    const std::type_info* ownerType;
    Routine routine;
  };

  static void Resume(Running& running, RoutineFrame& frame);

  std::mutex incomingMutex;
  std::vector<TimedCall> incoming;
  std::list<Pending> calls;
  std::list<Running> routines;
};

}  // namespace wyldra
