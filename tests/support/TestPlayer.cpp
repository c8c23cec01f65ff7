/*
 * Runs the game in the test's process and plays it by finding controls, sending phone and keyboard
 * input and stepping frames. Waits and gestures come down to Frame, which delivers the network,
 * advances the game's clock and runs the app once. Restart replaces the app but keeps the options,
 * the clock, the network with its rules, and the faults gathered so far. A step that cannot be
 * done throws PlayerError, often with a description of the screen.
 */
#include "support/TestPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "desktop/render/OffscreenRenderer.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/math/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/text/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"

namespace wyldra::test {
namespace {

constexpr int kShotWidth = 540;
constexpr int kShotHeight = 960;
/// Pixels a frame. A control that moves less has arrived, or is only bobbing.
constexpr float kSettledDistance = 2;

// Rounded to the nearest whole frame, so a time shorter than half a frame gives 0.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / TestPlayer::kFrameSeconds)); }

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

bool IsOnScreenCanvas(const GameObject& object) {
  Ref<Canvas> outermost;
  for (const GameObject* above = &object; above; above = above->Parent()) {
    if (const auto canvas = above->Get<Canvas>()) outermost = canvas;
  }
  return outermost && outermost->space == Canvas::Space::Screen;
}

std::optional<Vec2> ScreenPoint(GameObject& object) {
  if (IsOnScreenCanvas(object)) return RectTransform::Of(object).ScreenRect().Center();
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 point = camera->WorldToScreen(object.Position());
  // Behind the camera a point still projects to some x and y, so the depth has to rule it out.
  return point.z > 0 ? std::optional(Vec2(point)) : std::nullopt;
}

// A header of "Bearer " with nothing after it holds no token and does not count.
bool CarriesToken(const HttpRequest& request) {
  return std::ranges::any_of(request.headers, [](const auto& header) {
    return header.first == "Authorization" && header.second != "Bearer ";
  });
}

}  // namespace

TestPlayer::TestPlayer(PlayerOptions startOptions)
    : options(std::move(startOptions)), clockTicks(options.clock.time_since_epoch().count()) {
  Start();
}

void TestPlayer::Restart() {
  // Saved while the old app still exists. MissingKeys already includes those of earlier runs, so
  // they add up over several restarts.
  earlierFaults = Faults();
  earlierMissingKeys = MissingKeys();
  app.reset();
  Start();
}

void TestPlayer::Start() {
  const desktop::Backends backends{
      .renderer =
          options.renderer ? options.renderer : std::make_shared<OffscreenRenderer>(kShotWidth, kShotHeight),
      .audio = options.audio ? options.audio : std::make_shared<AudioOutput>(),
      .network = network,
      .clock = [this] { return DateTime(DateTime::duration(clockTicks)); },
      .adjustServer =
          [this](server::Options& server) {
            // The test's own adjustment comes last and can override the seed and the world folder.
            server.seed = options.seed;
            if (!options.worldDir.empty()) server.worldDir = options.worldDir;
            if (options.adjustServer) options.adjustServer(server);
          },
  };
  app = std::make_unique<desktop::App>(desktop::LoadSettings(options.flags), backends,
                                       [this](Runtime& runtime) {
                                         // A given seed is set again at each start, before the
                                         // scenes are registered, so a restarted game begins with
                                         // the same random numbers.
                                         if (options.seed) Random::Seed(*options.seed);
                                         options.registerScenes(runtime);
                                       });
}

std::string TestPlayer::Scene() const { return Scenes::ActiveName(); }

bool TestPlayer::Sees(std::string_view text) const {
  return std::ranges::any_of(Texts(),
                             [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

bool TestPlayer::CanTap(std::string_view nameOrText) const {
  return std::ranges::any_of(Buttons(), [&](const UiInspector::ControlInfo& button) {
    return button.name == nameOrText || button.text == nameOrText;
  });
}

std::vector<TestPlayer::Sighting> TestPlayer::Where(std::string_view tagOrName) const {
  std::vector<Sighting> found;
  for (const auto& object : app->runtime.world->Objects()) {
    if (!object->IsActiveInHierarchy() || (object->tag != tagOrName && object->name != tagOrName)) continue;
    if (const auto point = ScreenPoint(*object)) found.push_back({object->name, *point});
  }
  return found;
}

void TestPlayer::Shot(const std::filesystem::path& file) const {
  if (!Screen::Capture(kShotWidth, kShotHeight).SavePng(file))
    throw PlayerError("cannot write " + file.string());
}

std::string TestPlayer::Describe() const {
  std::string line = "scene " + Scene() + "; texts:";
  for (const std::string& text : Texts()) line += " " + Quoted(text);
  line += "; buttons:";
  for (const auto& button : Buttons()) line += " " + button.name;
  return line;
}

void TestPlayer::Tap(std::string_view nameOrText, int index) {
  const UiInspector::Aim aim = UiInspector::AimAt(nameOrText, index);
  if (!aim.point) throw PlayerError(Quoted(nameOrText) + " is " + aim.failure + " in " + Describe());
  Touch(*aim.point);
}

void TestPlayer::TapWhenReady(std::string_view nameOrText, int index) {
  std::optional<Vec2> point;
  // The first check has nothing to compare with, so at least one frame passes. A control seen at x
  // = 100, 130 and then 131 is touched at 131: the last step of 1 pixel is below the limit.
  const auto hasSettled = [&] {
    const auto before = std::exchange(point, UiInspector::AimAt(nameOrText, index).point);
    return before && point && glm::distance(*before, *point) < kSettledDistance;
  };
  WaitUntil(hasSettled, kUsualTimeoutSeconds, "the control " + Quoted(nameOrText));
  Touch(*point);
}

// With a single frame no move is sent: the finger goes down, a frame runs, and it lifts at the
// same point.
void TestPlayer::Touch(Vec2 point) { Stroke(point, point, 1); }

void TestPlayer::Pinch(Vec2 centre, float scale) {
  app->phone.input.Pinch(scale, centre);
  Frame();
}

void TestPlayer::Swipe(Vec2 from, Vec2 to, float seconds) {
  Stroke(from, to, std::max(1, FramesIn(seconds)));
}

void TestPlayer::Stroke(Vec2 from, Vec2 to, int frames) {
  app->phone.TouchDown(from);
  Frame();
  // Over 4 frames the moves reach 1/4, 1/2 and 3/4 of the way, and lifting the finger covers the
  // last quarter.
  for (int frame = 1; frame < frames; ++frame) {
    app->phone.TouchMove(glm::mix(from, to, static_cast<float>(frame) / frames));
    Frame();
  }
  app->phone.TouchUp(to);
  Frame();
  // Whatever the touch created or loaded gets to start.
  Frame();
}

void TestPlayer::Type(std::string_view text) {
  if (!Ui::FocusedField()) throw PlayerError("no input field has the focus");
  app->keyboard.SelectAll();
  app->keyboard.Press("Backspace");
  app->keyboard.Type(std::string(text));
  Key("Return");
}

void TestPlayer::Fill(std::string_view field, std::string_view text) {
  TapWhenReady(field);
  Type(text);
}

void TestPlayer::Key(std::string_view name) {
  if (!app->keyboard.Press(name)) throw PlayerError("the key " + Quoted(name) + " does nothing here");
  Frame();
  app->keyboard.Release(name);
}

void TestPlayer::PressKeys(std::string_view letters) {
  for (const char letter : letters) {
    // Keys go by capital names, while the typed text keeps its case. The cast is needed because
    // toupper is undefined for negative char values.
    const std::string name =
        letter == ' ' ? "Space"
                      : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    app->keyboard.Press(name);
    app->keyboard.Type(std::string(1, letter));
    Frame();
    app->keyboard.Release(name);
  }
}

void TestPlayer::Walk(int steps) {
  if (app->phone.IsPaused()) throw PlayerError("the game is paused");
  app->phone.Walk(steps);
  while (app->phone.IsWalking()) Frame();
}

void TestPlayer::Turn(float yaw, float pitch) {
  app->phone.Turn({yaw, pitch});
  // One frame to read the gyroscope, and one for whoever follows that reading.
  Frame();
  Frame();
}

void TestPlayer::Resume() {
  app->phone.SetPaused(false);
  Frame();
}

void TestPlayer::Frame() {
  // Delivered before the app runs, so that requests made in one frame can be answered by the start
  // of the next.
  network->Deliver(options.requestPatience);
  if (options.waitForAdverts) app->adverts.WaitForHandlers();
  // Divides by a whole number of frames to keep any rounding in kFrameSeconds out of the clock.
  Skip(1. / FramesIn(1));
  // Only the app's own frame is timed, not the real time spent waiting for replies or adverts.
  const auto start = std::chrono::steady_clock::now();
  app->Frame(kFrameSeconds, options.draw);
  frameMs.push_back(
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void TestPlayer::Wait(float seconds) {
  for (int frame = FramesIn(seconds); frame > 0; --frame) Frame();
}

void TestPlayer::WaitUntil(const std::function<bool()>& condition, float timeout, std::string_view what) {
  // Time is counted in frames of the game, not in real time. The condition is checked before the
  // first frame and again after the last, so a timeout of 0 still gets one check.
  for (int framesLeft = FramesIn(timeout); !condition(); --framesLeft) {
    if (framesLeft <= 0) throw PlayerError("waited in vain for " + std::string(what) + " in " + Describe());
    Frame();
  }
}

void TestPlayer::WaitForScene(std::string_view name, float timeout) {
  WaitUntil([&] { return Scene() == name; }, timeout, "the scene " + Quoted(name));
  Frame();
}

void TestPlayer::WaitForText(std::string_view text, float timeout) {
  WaitUntil([&] { return Sees(text); }, timeout, "the text " + Quoted(text));
}

void TestPlayer::Skip(double seconds) {
  // Only the clock moves and no frame runs, so hours pass for the game in a single jump.
  clockTicks += std::chrono::round<DateTime::duration>(std::chrono::duration<double>(seconds)).count();
}

nlohmann::json TestPlayer::AskServer(std::string_view pathAndQuery, std::string method) {
  const std::vector<HttpRequest> sent = network->Sent();
  // Searched from the newest request back, since an older one may carry a token from before a new
  // sign-in.
  const auto latest = std::find_if(sent.rbegin(), sent.rend(), CarriesToken);
  if (latest == sent.rend()) throw PlayerError("the game has not sent an access token yet");

  HttpRequest request(std::move(method), Settings::Current().serverRoot + "/api" + std::string(pathAndQuery));
  // The headers are copied whole, token included, so the server answers for the player who is
  // signed in.
  request.headers = latest->headers;
  const HttpResponse response = network->Fetch(request);

  if (response.Failed()) {
    throw PlayerError(request.url + " gave status " + std::to_string(response.status) + " " + response.error);
  }
  return nlohmann::json::parse(response.text);
}

TestPlayer::FrameStats TestPlayer::TakeStats() {
  std::vector<double> times = std::exchange(frameMs, {});
  if (times.empty()) return {};
  std::ranges::sort(times);
  // Nearest rank, rounded up: of 10 times, 50 gives (500 + 99) / 100 - 1 = 4, the fifth, and 99
  // gives 9, the slowest. With no times the index would fall below zero, hence the early return
  // above.
  const auto percentile = [&](std::size_t percent) { return times[(times.size() * percent + 99) / 100 - 1]; };
  return {static_cast<int>(times.size()), percentile(50), percentile(99)};
}

std::vector<std::string> TestPlayer::MissingKeys() const {
  std::vector<std::string> keys = earlierMissingKeys;
  std::ranges::copy(Localization::MissingKeys(), std::back_inserter(keys));
  return keys;
}

}  // namespace wyldra::test
