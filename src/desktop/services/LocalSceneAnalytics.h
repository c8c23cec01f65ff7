#pragma once

#include "desktop/services/JsonLinesFile.h"
#include "platform/services/SceneAnalytics.h"

namespace wyldra {

/// Stands in for the scene analytics with a local file, which needs no start-up and nobody's consent.
class LocalSceneAnalytics : public SceneAnalytics {
 public:
  explicit LocalSceneAnalytics(std::filesystem::path path) : file(std::move(path)) {}

  Routine Initialise() override { co_return; }
  Task<std::optional<std::vector<std::string>>> CheckForRequiredConsents() override {
    co_return std::vector<std::string>();
  }
  void CustomData(const std::string& name, const Parameters& parameters) override {
    file.Queue(name, parameters);
  }
  void Flush() override { file.Flush(); }

 private:
  JsonLinesFile file;
};

}  // namespace wyldra
