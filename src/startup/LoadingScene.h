#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class Slider;
class Text;

/// The gateway to the hub: loads it in the background and shows the progress.
class LoadingScene : public Component {
 public:
  static constexpr int kMainScenePosition = 2;

  Ref<GameObject> loadingScreen;
  Ref<Slider> slider;
  Ref<Text> loadingText;

  void LoadScene(int sceneIndex) { StartRoutine(LoadAsynchronously(sceneIndex)); }

  void Start() override { LoadScene(kMainScenePosition); }

 private:
  Routine LoadAsynchronously(int sceneIndex);
};

}  // namespace wyldra
