#include "desktop/webview/Module.h"

#include <stdexcept>

#include "desktop/webview/WebKitPage.h"

namespace wyldra::desktop {
namespace {

bool StartGtk() {
  // That renderer would unbind the game's EGL context.
  g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", true);
  // No screen reader can reach an offscreen window.
  g_setenv("NO_AT_BRIDGE", "1", true);
  gtk_disable_setlocale();
  return gtk_init_check(nullptr, nullptr);
}

// WebKit aborts the whole program when its sandbox fails to start, as it does in most containers.
bool CanSandbox() {
  constexpr char kTrial[] =
      "bwrap --unshare-all --ro-bind / / --proc /proc --dev /dev xdg-dbus-proxy --version";
  g_autofree char* output = nullptr;
  g_autofree char* complaint = nullptr;
  int status = 0;
  if (g_spawn_command_line_sync(kTrial, &output, &complaint, &status, nullptr) && status == 0) return true;
  g_message("This system gives no sandbox, so web pages run without one");
  return false;
}

class WebKitEngine : public WebEngine {
 public:
  std::unique_ptr<WebPage> Open(const std::string& language) override {
    static const bool hasDisplay = StartGtk();
    if (!hasDisplay) throw std::runtime_error("Web pages need a display");
    static const bool sandboxed = CanSandbox();
    return std::make_unique<WebKitPage>(language, sandboxed);
  }
};

}  // namespace
}  // namespace wyldra::desktop

wyldra::WebEngine* WyldraWebEngine() {
  static wyldra::desktop::WebKitEngine engine;
  return &engine;
}
