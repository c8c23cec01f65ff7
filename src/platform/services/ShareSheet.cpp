/*
 * Looks up the share sheet in the current Runtime at each call.
 */
#include "platform/services/ShareSheet.h"

#include "platform/scene/Runtime.h"

namespace wyldra {

ShareSheet& ShareSheet::Current() { return Runtime::Current().Get<ShareSheet>(); }

}  // namespace wyldra
