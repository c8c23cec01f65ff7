#pragma once

#include "desktop/App.h"
#include "desktop/window/Fingers.h"
#include "desktop/window/Window.h"

namespace wyldra::desktop {

/// Hands the window's events to the phone. A real touch screen's first finger arrives as the mouse, and its
/// first two pinch; Ctrl and the wheel pinch at the mouse.
class WindowInput {
 public:
  WindowInput(const Window& window, App& app) : window(window), phone(app.phone), keyboard(app.keyboard) {}

  /// False once the window has been closed.
  bool Pump();

 private:
  void OnButton(const SDL_MouseButtonEvent& event);
  void OnMotion(const SDL_MouseMotionEvent& event);
  void OnWheel(const SDL_MouseWheelEvent& event);
  void OnFinger(const SDL_TouchFingerEvent& event);
  void OnKeyDown(const SDL_KeyboardEvent& event);
  void OnSensor(const SDL_SensorEvent& event);

  const Window& window;
  Phone& phone;
  Keyboard& keyboard;
  Vec2 sensedTurnRate{0};
  Fingers fingers;
};

}  // namespace wyldra::desktop
