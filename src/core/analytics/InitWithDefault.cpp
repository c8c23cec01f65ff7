#include "core/analytics/InitWithDefault.h"

#include "platform/services/SceneAnalytics.h"

namespace wyldra {

Routine InitWithDefault::Initialise() {
  co_await SceneAnalytics::Current().Initialise();
  // The service wants to be asked, but the game has no consent screen to act on the answer.
  co_await SceneAnalytics::Current().CheckForRequiredConsents();
}

}  // namespace wyldra
