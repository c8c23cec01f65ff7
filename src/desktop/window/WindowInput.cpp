/*
 * Drains SDL's event queue once a frame and turns the events into touches, pinches, turns and key
 * presses for the phone and its keyboard. Pump sorts them by type; the gyroscope's readings are
 * only stored as they come, and Pump applies the latest once the queue is empty. While the phone
 * is paused, mouse moves, the wheel and pinches are dropped, but button presses and releases still
 * get through.
 */
#include "desktop/window/WindowInput.h"

#include <cmath>

namespace wyldra::desktop {
namespace {

constexpr float kDragDegreesPerPixel = 0.2f;
constexpr float kZoomPerWheelNotch = 1.25f;

std::string ClipboardText() {
  // SDL allocates this text and wants it back through SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

}  // namespace

bool WindowInput::Pump() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        // Events queued behind the quit stay unread, and no turn is applied.
        return false;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        OnButton(event.button);
        break;
      case SDL_MOUSEMOTION:
        OnMotion(event.motion);
        break;
      case SDL_MOUSEWHEEL:
        OnWheel(event.wheel);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        OnFinger(event.tfinger);
        break;
      case SDL_KEYDOWN:
        OnKeyDown(event.key);
        break;
      case SDL_KEYUP:
        keyboard.Release(SDL_GetKeyName(event.key.keysym.sym));
        break;
      case SDL_TEXTINPUT:
        keyboard.Type(event.text.text);
        break;
      case SDL_SENSORUPDATE:
        OnSensor(event.sensor);
        break;
    }
  }
  // The stored rate outlives the event that brought it, so the phone keeps turning smoothly
  // through frames without a new reading.
  phone.Turn(sensedTurnRate * Time::DeltaTime());
  return true;
}

void WindowInput::OnButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 point = window.ToScreen(event.x, event.y);
  event.state == SDL_PRESSED ? phone.TouchDown(point) : phone.TouchUp(point);
}

void WindowInput::OnMotion(const SDL_MouseMotionEvent& event) {
  if (phone.IsPaused()) return;
  phone.TouchMove(window.ToScreen(event.x, event.y));
  // SDL's y grows downwards, hence the minus. Dragging 50 pixels to the right turns by 10 degrees.
  if (event.state & SDL_BUTTON_RMASK) phone.Turn(Vec2(event.xrel, -event.yrel) * kDragDegreesPerPixel);
}

void WindowInput::OnWheel(const SDL_MouseWheelEvent& event) {
  if (phone.IsPaused()) return;
  if (SDL_GetModState() & KMOD_CTRL) {
    // Raising to a power makes notches multiply: two up give 1.5625 and two down give 0.64, its
    // reciprocal, so scrolling back undoes the zoom.
    phone.input.Pinch(std::pow(kZoomPerWheelNotch, event.preciseY),
                      window.ToScreen(event.mouseX, event.mouseY));
  } else {
    phone.input.TurnWheel(event.preciseY);
  }
}

void WindowInput::OnFinger(const SDL_TouchFingerEvent& event) {
  // The mouse's own stand-in touches are the mouse already.
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  const Vec2 point = window.FingerToScreen(event.x, event.y);
  // Fingers are followed during a pause as well, so that one lifted meanwhile is not still counted
  // afterwards; only the pinch itself is held back.
  if (event.type == SDL_FINGERDOWN) {
    fingers.Down(event.fingerId, point);
  } else if (event.type == SDL_FINGERUP) {
    fingers.Up(event.fingerId);
  } else if (const auto pinch = fingers.Move(event.fingerId, point); pinch && !phone.IsPaused()) {
    phone.input.Pinch(pinch->scale, pinch->centre);
  }
}

void WindowInput::OnKeyDown(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  // With Ctrl held, a key is a shortcut or nothing and does not reach Press. Its release is still
  // passed on by Pump.
  if (!(event.keysym.mod & KMOD_CTRL)) {
    keyboard.Press(SDL_GetKeyName(key), event.repeat);
  } else if (key == SDLK_v) {
    keyboard.Type(ClipboardText());
  } else if (key == SDLK_a) {
    keyboard.SelectAll();
  }
}

void WindowInput::OnSensor(const SDL_SensorEvent& event) {
  const Vec3 reading{event.data[0], event.data[1], event.data[2]};
  if (SDL_SensorGetType(SDL_SensorFromInstanceID(event.which)) == SDL_SENSOR_ACCEL) {
    // At rest an accelerometer reports about 9.8 m/s² pointing up, away from gravity. The minus
    // and the division make that 1, pointing down.
    phone.sensedAcceleration = -reading / SDL_STANDARD_GRAVITY;
  } else {
    // Window opens only accelerometers and gyroscopes, so this is a gyroscope. SDL gives radians a
    // second about each axis.
    sensedTurnRate = glm::degrees(Vec2(-reading.y, reading.x));
  }
}

}  // namespace wyldra::desktop
