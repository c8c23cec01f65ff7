#pragma once

#include "platform/services/WebEngine.h"

namespace wyldra::desktop {

/// Loads the browser engine, a module beside the program, when the first page opens. Linking it would cost
/// every start about 90 ms and 40 MB.
class ModuleWebEngine : public WebEngine {
 public:
  std::unique_ptr<WebPage> Open(const std::string& language) override;
};

}  // namespace wyldra::desktop
