/*
 * Loads a scene in the background, updating the bar and its percentage once a frame.
 */
#include "startup/LoadingScene.h"

#include <algorithm>

#include "platform/scene/Scenes.h"
#include "platform/text/Culture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace wyldra {

namespace {
// The load progress that counts as a full bar: 0.45 / 0.9 shows 50%, and anything above 0.9 stays
// at 100%.
constexpr float kProgressWhenReady = 0.9f;
}

Routine LoadingScene::LoadAsynchronously(int sceneIndex) {
  const Scenes::BackgroundLoad load(sceneIndex);
  loadingScreen->SetActive(true);
  while (!load.IsDone()) {
    slider->value = std::clamp(load.Progress() / kProgressWhenReady, 0.f, 1.f);
    loadingText->text = Culture::Real(slider->value * 100) + "%";
    co_await NextFrame();
  }
}

}  // namespace wyldra
