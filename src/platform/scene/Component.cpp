/*
 * Works out when a component is live, tells it so, and passes its timed calls and routines to the
 * scheduler.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Fault.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

namespace wyldra {

void Schedule(TimedCall call) { Runtime::Current().scheduler->Add(std::move(call)); }

void Component::SetEnabled(bool value) {
  enabled = value;
  RefreshLive();
}

void Component::StartRoutine(Routine routine) {
  Runtime::Current().scheduler->Start(*this, std::move(routine));
}

void Component::RefreshLive() {
  const bool shouldLive = awake && enabled && object->IsActiveInHierarchy();
  if (shouldLive == live) return;
  // Stored before the callback, so that a SetEnabled inside it is compared with the new state and
  // OnEnable does not start again.
  live = shouldLive;
  if (live && !started) Runtime::Current().world->QueueStart(*this);
  RunGuarded(typeid(*this), [this] { live ? OnEnable() : OnDisable(); });
}

void Component::CancelTimedCalls(const TimedCall::Name& name) {
  Runtime::Current().scheduler->Cancel(Life(), name);
}

}  // namespace wyldra
