/*
 * Sends analytics events through the real data services into a temporary folder and compares the
 * whole file they write. Two scenes are loaded, each with its own reporter, so the test also
 * covers a reporter being replaced or kept across a load.
 */
#include <gtest/gtest.h>

#include "core/SceneNames.h"
#include "core/analytics/AnalyticsReporter.h"
#include "core/analytics/CallSceneChangedEvent.h"
#include "core/analytics/InitWithDefault.h"
#include "desktop/services/DataServices.h"
#include "platform/device/Files.h"
#include "platform/scene/Scenes.h"
#include "support/TempFolder.h"

namespace wyldra {
namespace {

TEST(Analytics, EventsReachTheLocalFileEvenFromBeforeTheReporterStarted) {
  const test::TempFolder folder;
  Runtime runtime;
  // A fixed clock gives each entry the same time, so the file can be compared as text.
  runtime.wallClock = [] { return DateTime(); };
  ProvideDataServices(runtime, {.dataDir = folder.path});
  // No scene has added a reporter yet, but the event must still reach the file.
  AnalyticsReporter::GetInstant().AnalyticsBuyItems("3", "17");
  for (const char* scene : {kMainScene, kTrapScene}) {
    Scenes::Register(scene, [] {
      GameObject& object = GameObject::Create("Analytics");
      object.Add<AnalyticsReporter>();
      object.Add<InitWithDefault>();
      object.Add<CallSceneChangedEvent>();
    });
    Scenes::Load(scene);
    runtime.Frame(0);
    runtime.Frame(0);
  }
  AnalyticsReporter::GetInstant().AnalyticsOpenScreen("PetStorage");

  EXPECT_EQ(runtime.faults, 0);
  // Entering the first scene leaves no entry; the change to the second does. The purchase was
  // reported before it but is written after it, with the second argument as the parameter's name
  // and the first as its value.
  EXPECT_EQ(
      ReadFile(folder.path / "analytics.jsonl").value(),
      R"({"time":"1970-01-01T00:00:00Z","event":"SceneRecognition","parameters":{"To_CurrentScene":"TrapScene"}}
{"time":"1970-01-01T00:00:00Z","event":"BuyItems: ","parameters":{"17":"3"}}
{"time":"1970-01-01T00:00:00Z","event":"OpenScreen","parameters":{"PetStorage":"Open: PetStorage"}}
)");
}

}  // namespace
}  // namespace wyldra
