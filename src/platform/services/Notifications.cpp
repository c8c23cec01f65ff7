/*
 * Looks up the notification service in the current Runtime at each call.
 */
#include "platform/services/Notifications.h"

#include "platform/scene/Runtime.h"

namespace wyldra {

Notifications& Notifications::Current() { return Runtime::Current().Get<Notifications>(); }

}  // namespace wyldra
