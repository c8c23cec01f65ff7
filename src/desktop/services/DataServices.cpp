/*
 * Registers the settings and the services built on the data folder with the runtime. Both
 * analytics services get the same file, which works because JsonLinesFile opens it for appending.
 */
#include "desktop/services/DataServices.h"

#include "desktop/services/LocalEventLog.h"
#include "desktop/services/LocalSceneAnalytics.h"
#include "platform/data/PreferenceStore.h"

namespace wyldra {

void ProvideDataServices(Runtime& runtime, const Settings& settings) {
  const std::filesystem::path& folder = settings.dataDir;
  runtime.Provide<Settings>(settings);
  runtime.Provide<PreferenceStore>(folder / "preferences.json");
  runtime.Provide<EventLog, LocalEventLog>(folder / "analytics.jsonl");
  runtime.Provide<SceneAnalytics, LocalSceneAnalytics>(folder / "analytics.jsonl");
}

}  // namespace wyldra
