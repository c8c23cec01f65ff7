#include "desktop/window/WindowInput.h"

namespace wyldra::desktop {
namespace {

constexpr float kDragDegreesPerPixel = 0.2f;

std::string ClipboardText() {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

}  // namespace

bool WindowInput::Pump() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        OnButton(event.button);
        break;
      case SDL_MOUSEMOTION:
        OnMotion(event.motion);
        break;
      case SDL_MOUSEWHEEL:
        if (!phone.IsPaused()) phone.input.TurnWheel(event.wheel.preciseY);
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
  if (event.state & SDL_BUTTON_RMASK) phone.Turn(Vec2(event.xrel, -event.yrel) * kDragDegreesPerPixel);
}

void WindowInput::OnKeyDown(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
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
    phone.sensedAcceleration = -reading / SDL_STANDARD_GRAVITY;
  } else {
    sensedTurnRate = glm::degrees(Vec2(-reading.y, reading.x));
  }
}

}  // namespace wyldra::desktop
