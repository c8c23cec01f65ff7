#include "startup/AppPaused.h"

#include "startup/TransitionBetwenScenes.h"

namespace wyldra {

void AppPaused::OnApplicationPause(bool paused) {
  isPaused = paused;
  transition->GoToLoadingScene();
}

void AppPaused::OnInterfaceEvent() {
  if (isPaused) transition->GoToLoadingScene();
}

}  // namespace wyldra
