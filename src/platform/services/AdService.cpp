/*
 * Looks up the advertising service in the current Runtime at each call.
 */
#include "platform/services/AdService.h"

#include "platform/scene/Runtime.h"

namespace wyldra {

AdService& AdService::Current() { return Runtime::Current().Get<AdService>(); }

}  // namespace wyldra
