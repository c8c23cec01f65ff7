#pragma once

#include <functional>
#include <memory>

#include "desktop/phone/Keyboard.h"
#include "desktop/phone/Phone.h"
#include "desktop/services/ads/HouseAdService.h"
#include "platform/audio/AudioOutput.h"
#include "platform/data/Settings.h"
#include "platform/graphics/Renderer.h"
#include "platform/net/HttpTransport.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Browser.h"
#include "server/Server.h"

namespace wyldra::desktop {

/// Registers a game's scenes; the first of them opens.
using SceneRegistrar = std::function<void(Runtime&)>;

/// All that differs between the window and the test player.
struct Backends {
  std::shared_ptr<Renderer> renderer;
  std::shared_ptr<AudioOutput> audio;
  std::shared_ptr<HttpTransport> network;
  /// Without one, a link is only logged.
  std::shared_ptr<Browser> browser;
  /// Shared with the bundled server, whose threads call it too.
  std::function<DateTime()> clock = [] { return std::chrono::system_clock::now(); };
  /// Has the last word on the bundled server's options.
  std::function<void(server::Options&)> adjustServer;
};

/// One run of the game put together: the runtime, its services, the phone and, unless the settings name
/// another, the bundled server.
class App {
 public:
  /// Throws std::runtime_error with one line for the user.
  App(Settings settings, const Backends& backends, const SceneRegistrar& registerScenes);

  /// While the game is in the background, a frame only draws.
  void Frame(float seconds, bool draw);

 private:
  // First, so that it outlives the game's last request.
  std::unique_ptr<server::Server> bundledServer;

 public:
  Runtime runtime;
  Phone& phone;
  HouseAdService& adverts;
  Keyboard keyboard;
};

}  // namespace wyldra::desktop
