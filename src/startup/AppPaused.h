#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class TransitionBetwenScenes;
class UseRingRepository;

/// Restarts the hub whenever the player has been away, so that it reports and reloads everything.
class AppPaused : public Component {
 public:
  Ref<TransitionBetwenScenes> transition;
  /// In the catch scene. Rings thrown there reach the server before the scene is left, as on its other ways
  /// out; should that report fail, the player stays with the network message and the rings still to report.
  Ref<UseRingRepository> useRing;

  void OnApplicationFocus(bool focused) override { isPaused = !focused; }
  void OnApplicationPause(bool paused) override;
  void OnInterfaceEvent() override;

 private:
  void Leave();
  Routine LeaveOnceRingsAreReported();

  bool isPaused = false;
};

}  // namespace wyldra
