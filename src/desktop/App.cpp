/*
 * Puts a run together in the order its parts need: signing key, server, services, scenes, first
 * frame. The constructor fills in the settings as it goes, and the services are handed the
 * finished ones. After that, Frame is the steady entry point, and whether the phone is paused
 * decides if the game advances or is merely redrawn.
 */
#include "desktop/App.h"

#include "desktop/services/DataServices.h"
#include "desktop/services/LocalShareSheet.h"
#include "desktop/services/ModuleWebEngine.h"
#include "desktop/services/StoredNotifications.h"
#include "platform/device/Device.h"
#include "platform/graphics/Graphics.h"
#include "platform/scene/Scenes.h"
#include "server/Settings.h"
#include "server/SigningKey.h"

namespace wyldra::desktop {
namespace {

std::unique_ptr<server::Server> StartServer(const Settings& settings, const Backends& backends) {
  server::Options options{.dataDir = settings.dataDir,
                          .worldDir = Device::AssetPath("server"),
                          .signingKey = settings.signingKey,
                          .clock = backends.clock};
  // The order gives precedence: what is read here can replace the values above, and adjustServer
  // can replace both.
  server::ReadSettings(options);
  if (backends.adjustServer) backends.adjustServer(options);
  return std::make_unique<server::Server>(std::move(options));
}

void ProvideServices(Runtime& runtime, const Settings& settings, const Backends& backends) {
  runtime.wallClock = backends.clock;
  ProvideDataServices(runtime, settings);
  runtime.Provide<ShareSheet, LocalShareSheet>();
  runtime.Provide<Notifications, StoredNotifications>(settings.dataDir / "notifications.jsonl");
  runtime.Share(backends.audio);
  runtime.Share(backends.network);
  runtime.Share(backends.browser);
  runtime.Provide<WebEngine, ModuleWebEngine>();
  runtime.Get<Graphics>().renderer = backends.renderer;
}

}  // namespace

App::App(Settings settings, const Backends& backends, const SceneRegistrar& registerScenes)
    : phone(runtime.Provide<Phone>(runtime)),
      adverts(runtime.Provide<AdService, HouseAdService>()),
      keyboard(phone) {
  phone.onPaused.Add([this](bool paused) {
    adverts.SetAppState(paused ? AdService::AppState::Background : AdService::AppState::Foreground);
  });
  // Set before the server and the services take the settings, so that both sides hold the same
  // key.
  settings.signingKey = server::LoadOrCreateSigningKey(settings.dataDir);
  if (settings.serverRoot.empty()) {
    bundledServer = StartServer(settings, backends);
    // The address comes from the started server, so the services, which are given it, have to wait
    // until now.
    settings.serverRoot = bundledServer->RootUrl();
  }
  ProvideServices(runtime, settings, backends);
  registerScenes(runtime);
  Scenes::Load(0);
  // A load takes effect at the end of a frame, and the first frame that anyone sees should have a scene.
  runtime.Frame(0);
}

void App::Frame(float seconds, bool draw) {
  // Cleared each time, or a frame that should not draw would still hold the last one's callback.
  runtime.draw = nullptr;
  if (draw) runtime.draw = [this] { runtime.Get<Graphics>().DrawFrame(); };
  if (!phone.IsPaused()) {
    runtime.Frame(seconds);
  } else if (draw) {
    // The runtime gets no frame while paused, so the drawing is called directly.
    runtime.draw();
  }
}

}  // namespace wyldra::desktop
