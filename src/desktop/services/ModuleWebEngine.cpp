/*
 * Loads the module with dlopen, looks up its WyldraWebEngine function by name and asks the engine
 * it returns for a page.
 */
#include "desktop/services/ModuleWebEngine.h"

#include <dlfcn.h>

#include <stdexcept>

#include "desktop/webview/Module.h"
#include "platform/device/Device.h"

namespace wyldra::desktop {

std::unique_ptr<WebPage> ModuleWebEngine::Open(const std::string& language) {
  // Never closed: GTK cannot be unloaded.
  void* module = dlopen(Device::GeneratedPath("webview.so").c_str(), RTLD_LAZY | RTLD_LOCAL);
  void* entry = module ? dlsym(module, "WyldraWebEngine") : nullptr;
  // One test covers both a failed load and a missing symbol, since dlerror describes whichever
  // happened.
  if (!entry) throw std::runtime_error(dlerror());
  return reinterpret_cast<decltype(&WyldraWebEngine)>(entry)()->Open(language);
}

}  // namespace wyldra::desktop
