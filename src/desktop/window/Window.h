#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/math/Math.h"

namespace wyldra::desktop {

/// SDL, a phone-shaped window and its OpenGL ES 3 context, which is current for as long as this lives.
class Window {
 public:
  /// Throws std::runtime_error with one line for the user.
  Window();

  bool IsVisible() const;
  /// In pixels of the framebuffer.
  glm::ivec2 DrawableSize() const;
  /// From a mouse position to the game's screen pixels.
  Vec2 ToScreen(float x, float y) const;
  /// From a finger's position, in fractions of the window, to the game's screen pixels.
  Vec2 FingerToScreen(float x, float y) const;
  void Present() const;

 private:
  struct Library {
    Library();
    ~Library() { SDL_Quit(); }
  };

  void SetIcon() const;
  void OpenSensors();

  Library library;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  std::vector<std::unique_ptr<SDL_Sensor, decltype(&SDL_SensorClose)>> sensors;
};

}  // namespace wyldra::desktop
