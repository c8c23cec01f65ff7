#include "desktop/services/DataServices.h"

#include <unistd.h>

#include "desktop/services/LocalEventLog.h"
#include "desktop/services/LocalSceneAnalytics.h"
#include "platform/data/PreferenceStore.h"
#include "platform/device/Files.h"

namespace wyldra {

void ProvideDataServices(Runtime& runtime, const Settings& settings) {
  const std::filesystem::path& folder = settings.dataDir;
  if (!MakePrivateFolder(folder) || access(folder.c_str(), W_OK) != 0) {
    throw std::runtime_error("cannot write to the data folder " + folder.string());
  }
  runtime.Provide<Settings>(settings);
  runtime.Provide<PreferenceStore>(folder / "preferences.json");
  runtime.Provide<EventLog, LocalEventLog>(folder / "analytics.jsonl");
  runtime.Provide<SceneAnalytics, LocalSceneAnalytics>(folder / "analytics.jsonl");
}

}  // namespace wyldra
