/*
 * Looks up the active scene's name in a table when the component starts and calls the function
 * paired with it, which sends one event and flushes it at once. A scene outside the table sends
 * nothing.
 */
#include "core/analytics/CallSceneChangedEvent.h"

#include "core/SceneNames.h"
#include "platform/scene/Scenes.h"
#include "platform/services/SceneAnalytics.h"

namespace wyldra {

namespace {

constexpr std::pair<const char*, void (*)()> kDetectors[] = {
    {kBattleScene, &CallSceneChangedEvent::DetectBattleScene},
    {kPlayScene, &CallSceneChangedEvent::DetectPlayWithPetsScene},
    {kTrapScene, &CallSceneChangedEvent::DetectTrapScene},
    {kCatchScene, &CallSceneChangedEvent::DetectCatchingScene},
};

void Report(const char* scene) {
  SceneAnalytics::Current().CustomData("SceneRecognition", {{"To_CurrentScene", scene}});
  SceneAnalytics::Current().Flush();
}

}  // namespace

void CallSceneChangedEvent::DetectBattleScene() { Report("BattleScene"); }
void CallSceneChangedEvent::DetectPlayWithPetsScene() { Report("PlayWithPets"); }
// The reported name is separate from the scene's, which is "PlaceTrapScene" here; renaming a scene
// leaves the reports as they are.
void CallSceneChangedEvent::DetectTrapScene() { Report("TrapScene"); }
void CallSceneChangedEvent::DetectCatchingScene() { Report("CatchingScene"); }

void CallSceneChangedEvent::Start() {
  for (const auto& [scene, detect] : kDetectors) {
    if (Scenes::ActiveName() == scene) detect();
  }
}

}  // namespace wyldra
