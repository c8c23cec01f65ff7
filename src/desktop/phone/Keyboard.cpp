/*
 * Translates the desktop's key names into what a phone would feel: taps on its keys, steps, turns
 * and changes of condition. Press decides by state, first paused, then typing, then playing, and
 * its result tells whether the key was used. Walking and turning keys are kept in a held set, from
 * which ApplyHeldKeys works out the movement after each change.
 */
#include "desktop/phone/Keyboard.h"

#include <map>

#include "desktop/phone/Overlays.h"
#include "platform/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Ui.h"

namespace wyldra::desktop {
namespace {

constexpr float kTurnDegreesPerSecond = 70;
constexpr float kAskedHelpSeconds = 60;

const std::map<std::string_view, Key> kEditingKeys = {
    {"Backspace", Key::Backspace}, {"Delete", Key::Delete}, {"Left", Key::Left},
    {"Right", Key::Right},         {"Home", Key::Home},     {"End", Key::End},
    {"Return", Key::Enter},        {"Escape", Key::Escape}, {"Keypad Enter", Key::Enter},
};
const std::map<std::string_view, Key> kGameKeys = {{"V", Key::V}, {"Escape", Key::Escape}};
const std::map<std::string_view, Vec2> kTurningKeys = {
    {"Left", {-1, 0}}, {"Right", {1, 0}}, {"Up", {0, 1}}, {"Down", {0, -1}}};

bool IsWalkingKey(std::string_view key) { return key == "W" || key == "Space"; }

}  // namespace

bool Keyboard::Press(std::string_view key, bool isRepeat) {
  const auto forward = [&](const std::map<std::string_view, Key>& keys) {
    const auto found = keys.find(key);
    if (found != keys.end()) phone.input.Press({found->second});
    return found != keys.end();
  };
  // In the background just H works, to come back. Its repeats are ignored, or holding it would
  // flip the pause to and fro.
  if (phone.IsPaused()) return key == "H" && !isRepeat && PressSwitch(key);
  // While a field has the focus, letters such as N must not act as switches; their text comes
  // through Type. Repeats pass, so a held Backspace goes on deleting.
  if (Ui::FocusedField()) return forward(kEditingKeys);
  if (isRepeat) return false;
  if (!IsWalkingKey(key) && !kTurningKeys.contains(key)) return PressSwitch(key) || forward(kGameKeys);

  // Even a press that ends within the frame is a step.
  if (IsWalkingKey(key) && !phone.IsWalking()) phone.Walk(1);
  held.emplace(key);
  ApplyHeldKeys();
  return true;
}

void Keyboard::Release(std::string_view key) {
  // Done whatever the state, so that a key let go while paused or typing doesn't stay held.
  held.erase(std::string(key));
  ApplyHeldKeys();
}

void Keyboard::Type(std::string text) {
  if (!phone.IsPaused() && Ui::FocusedField()) phone.input.Press({Key::Text, std::move(text)});
}

void Keyboard::SelectAll() { phone.input.Press({Key::SelectAll}); }

void Keyboard::ShowHelp(float seconds) {
  static constexpr HelpLine kControls[] = {
      {"Mouse", "Tap and swipe"},
      {"Hold W", "Walk"},
      {"Arrows", "Look around"},
      {"Right drag", "Look around"},
      {"R", "Face forward again"},
      {"H", "Home, and back"},
      {"N", "Network off and on"},
      {"T", "Lose camera tracking"},
      {"Ctrl + wheel", "Zoom the help page"},
      {"F1", "Show these controls"},
  };
  help = ShowHelpCard(kControls);
  Destroy(help, seconds);
}

bool Keyboard::PressSwitch(std::string_view key) {
  InputSystem& input = phone.input;
  if (key == "H") {
    phone.SetPaused(!phone.IsPaused());
  } else if (key == "R") {
    phone.FaceForward();
  } else if (key == "N") {
    input.internetReachable = !input.internetReachable;
    Announce(input.internetReachable ? "Network on" : "Network off. Press N to reconnect");
  } else if (key == "T") {
    const bool wasTracking = input.trackingLoss == TrackingLoss::None;
    // Any kind of loss counts as lost, so the next press goes back to None.
    input.trackingLoss = wasTracking ? TrackingLoss::InsufficientLight : TrackingLoss::None;
    Announce(wasTracking ? "Tracking lost. Press T to regain it" : "Tracking regained");
  } else if (key == "F1") {
    // A second F1 takes the card away before its minute is over.
    help ? Destroy(help) : ShowHelp(kAskedHelpSeconds);
  } else {
    return false;
  }
  return true;
}

void Keyboard::ApplyHeldKeys() {
  // Worked out from the whole set: letting go of Space while W is down keeps the walk going.
  phone.keepWalking = std::ranges::any_of(held, IsWalkingKey);
  // Summed afresh from zero: Left with Up gives (-70, 70), and Left with Right cancels out.
  phone.turnRate = Vec2(0);
  for (const auto& [key, direction] : kTurningKeys) {
    if (held.contains(key)) phone.turnRate += direction * kTurnDegreesPerSecond;
  }
}

void Keyboard::Announce(std::string_view key) {
  Log::Info("The phone: " + std::string(key));
  // The previous notice goes first, so that two quick switches don't leave one on top of the
  // other.
  Destroy(notice);
  notice = ShowNotice(PhoneText(key));
}

}  // namespace wyldra::desktop
