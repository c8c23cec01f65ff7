/*
 * Puts a service that does nothing in place of an absent one, so callers need no null check.
 */
#include "platform/services/SceneAnalytics.h"

#include "platform/scene/Runtime.h"

namespace wyldra {

namespace {

class NoSceneAnalytics : public SceneAnalytics {
 public:
  Routine Initialise() override { co_return; }
  // Gives the same answer as a failed check, which differs from an empty list of consents.
  Task<std::optional<std::vector<std::string>>> CheckForRequiredConsents() override {
    co_return std::nullopt;
  }
  void CustomData(const std::string&, const Parameters&) override {}
  void Flush() override {}
};

}  // namespace

SceneAnalytics& SceneAnalytics::Current() {
  SceneAnalytics* provided = Runtime::Current().Find<SceneAnalytics>();
  return provided ? *provided : Runtime::Current().Get<NoSceneAnalytics>();
}

}  // namespace wyldra
