/*
 * Builds a bench scene that makes the phone's input visible, and an empty scene to leave it for.
 * Senses turns motion, touches and pauses into plain values, the buttons and the field change
 * others, and a Readout for each value writes it to a label and logs it on change. A test can thus
 * follow an input on screen or in the log.
 */
#include "support/FixtureScenes.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/data/Preferences.h"
#include "platform/graphics/Camera.h"
#include "platform/input/ArCamera.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace wyldra::test {
namespace {

constexpr Color kInk = Color::Hex(0x3b2a4d);

class Senses : public Component {
 public:
  // Counts a step when a fast average of the acceleration rises more than 0.1 above a slow one.
  // The count is armed again only once the gap falls to 0.005, so one jolt is not counted twice:
  // gaps of 0.12, 0.05 and 0.12 make one step, while 0.12, 0.004 and 0.12 make two.
  void FixedUpdate() override {
    const float magnitude = glm::length(Input::Acceleration());
    quick += (magnitude - quick) * Time::DeltaTime() * 20;
    slow += (magnitude - slow) * Time::DeltaTime() * 0.1f;
    // The new value is worked out before the exchange stores it, so the threshold depends on the
    // former state.
    const bool wasHigh = std::exchange(high, quick - slow > (high ? 0.005f : 0.1f));
    if (high && !wasHigh) ++steps;
  }
  void Update() override {
    // The start is read before the end, so a touch that does both in one frame is measured from
    // its own start.
    if (const auto touch = Input::FirstTouchIn(TouchPhase::Began)) touchStart = touch->position;
    if (const auto touch = Input::FirstTouchIn(TouchPhase::Ended)) swipe = touch->position - touchStart;
    if (const auto& pinch = Input::Pinch()) {
      // Scales multiply: 1.5 and then 2 make 3.
      zoom *= pinch->scale;
      zoomCentre = pinch->centre;
    }
  }
  // Adds 1 on a pause and 0 on a resume.
  void OnApplicationPause(bool paused) override { pauses += paused; }

  int steps = 0;
  int pauses = 0;
  Vec2 swipe{0};
  float zoom = 1;
  Vec2 zoomCentre{0};

 private:
  // Starting at 0, below the slow average, keeps the first readings at rest from counting as a
  // step: with a steady magnitude of 1, this one climbs to 1 without passing it.
  float quick = 0;
  float slow = 1;
  bool high = false;
  Vec2 touchStart{0};
};

class Readout : public Component {
 public:
  Readout(Text& label, std::function<std::string()> read) : label(label), read(std::move(read)) {}

  void LateUpdate() override {
    const std::string line = Object().name + ": " + read();
    // The exchange shows the new line and gives back the old one, so an unchanged value is not
    // logged again.
    if (std::exchange(label.text, line) != line) Log::Info(line);
  }

 private:
  Text& label;
  std::function<std::string()> read;
};

GameObject& AddRow(GameObject& canvas, std::string name, float y) {
  GameObject& row = canvas.AddChild(std::move(name));
  RectTransform::Of(row).Place({0.5f, 0}, {0, y}, {800, 120});
  return row;
}

Text& AddLabel(GameObject& row, std::string words = "") {
  auto& label = row.AddChild("Label").Add<Text>();
  label.text = std::move(words);
  label.color = kInk;
  return label;
}

void AddButton(GameObject& canvas, const std::string& name, float y, std::function<void()> action) {
  GameObject& row = AddRow(canvas, name + "Button", y);
  row.Add<Image>();
  auto& button = row.Add<Button>();
  button.onClick.Add(button, std::move(action));
  AddLabel(row, name);
}

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
std::string Whole(float value) { return std::to_string(std::lround(value)); }

void BuildBench() {
  GameObject& camera = GameObject::Create("Camera");
  camera.tag = Camera::kMainTag;
  camera.Add<Camera>();
  camera.Add<ArCamera>();
  auto& senses = camera.Add<Senses>();
  GameObject::Create("Marker").localPosition = {0, 0, 5};

  GameObject& canvas = GameObject::Create("Canvas");
  canvas.Add<Canvas>();
  AddButton(canvas, "Press", 100, [] { Preferences::SetInt("presses", Preferences::GetInt("presses") + 1); });
  AddButton(canvas, "Leave", 250, [] { Scenes::Load("Empty"); });
  GameObject& fieldRow = AddRow(canvas, "Name", 400);
  fieldRow.Add<Image>();
  auto& field = fieldRow.Add<InputField>();
  field.label = AddLabel(fieldRow);

  // These run long after this function has returned. What they capture are references to the
  // scene's own objects, so they must not outlive the scene.
  const std::pair<const char*, std::function<std::string()>> readings[] = {
      {"presses", [] { return std::to_string(Preferences::GetInt("presses")); }},
      {"name", [&] { return field.text; }},
      {"steps", [&] { return std::to_string(senses.steps); }},
      {"pauses", [&] { return std::to_string(senses.pauses); }},
      {"swipe", [&] { return Whole(senses.swipe.x) + " " + Whole(senses.swipe.y); }},
      {"zoom",
       [&] {
         // Six decimals are cut to four characters: 1.5 shows as 1.50, and 12.5 as 12.5.
         return std::to_string(senses.zoom).substr(0, 4) + " at " + Whole(senses.zoomCentre.x) + " " +
                Whole(senses.zoomCentre.y);
       }},
      {"yaw", [&] { return Whole(glm::degrees(std::atan2(camera.Forward().x, camera.Forward().z))); }},
      {"network", [] { return Input::IsInternetReachable() ? "on" : "off"; }},
      {"tracking", [] { return std::to_string(static_cast<int>(Input::CameraTrackingLoss())); }},
  };
  float y = 1800;
  for (const auto& [name, read] : readings) {
    // y drops before it is used, so the nine rows run from 1680 down to 720, clear of the Name row
    // at 400.
    GameObject& row = AddRow(canvas, name, y -= 120);
    row.Add<Readout>(AddLabel(row), read);
  }
}

}  // namespace

void RegisterFixtureScenes(Runtime&) {
  Scenes::Register("Bench", BuildBench);
  Scenes::Register("Empty", [] {});
}

}  // namespace wyldra::test
