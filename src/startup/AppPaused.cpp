#include "startup/AppPaused.h"

#include "catching/requests/UseRingRepository.h"
#include "startup/TransitionBetwenScenes.h"

namespace wyldra {

void AppPaused::OnApplicationPause(bool paused) {
  isPaused = paused;
  Leave();
}

void AppPaused::OnInterfaceEvent() {
  if (isPaused) Leave();
}

void AppPaused::Leave() {
  if (useRing && useRing->HasRingsToReport()) {
    StartRoutine(LeaveOnceRingsAreReported());
  } else {
    transition->GoToLoadingScene();
  }
}

Routine AppPaused::LeaveOnceRingsAreReported() {
  // A report already under way answers false here, and leads out by its own road.
  const bool reported = co_await useRing->ReportRings();
  if (reported) transition->GoToLoadingScene();
}

}  // namespace wyldra
