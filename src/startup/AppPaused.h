#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class TransitionBetwenScenes;

/// Restarts the hub whenever the player has been away, so that it reports and reloads everything.
class AppPaused : public Component {
 public:
  Ref<TransitionBetwenScenes> transition;

  void OnApplicationFocus(bool focused) override { isPaused = !focused; }
  void OnApplicationPause(bool paused) override;
  void OnInterfaceEvent() override;

 private:
  bool isPaused = false;
};

}  // namespace wyldra
