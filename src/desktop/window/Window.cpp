/*
 * Opens SDL, a phone-shaped window and its OpenGL ES 3 context, and maps window positions to the
 * game's screen. Order matters in construction: the library member starts SDL before the
 * constructor's body runs, the GL attributes are set before the window and context that they
 * shape, and the swap interval needs a current context. If a step throws, the members already
 * built clean up in reverse, with SDL itself last.
 */
#include "desktop/window/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "desktop/render/GlesRenderer.h"
#include "platform/device/Device.h"
#include "platform/graphics/Screen.h"

namespace wyldra::desktop {
namespace {

constexpr int kUsualHeight = 960;
constexpr int kMinHeight = 320;
/// Left free for the title bar on a small screen.
constexpr int kFrameAllowance = 48;
constexpr int kIconSide = 128;

int WidthFor(int height) { return height * Screen::kWidth / Screen::kHeight; }

int FittingHeight() {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kUsualHeight;
  // A usable height of 768 gives a window of 720, and 1080 gives 1032, which is cut to 960. A tiny
  // display still gets 320, even if the window then overflows it.
  return std::clamp(room.h - kFrameAllowance, kMinHeight, kUsualHeight);
}

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

}  // namespace

Window::Library::Library() {
  // Lets the click that brings the window into focus count as a touch too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // With no display SDL falls back on a driver that shows nothing, which is right only when it was asked for.
  if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
      (!SDL_getenv("SDL_VIDEODRIVER") && SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))) {
    // A constructor that throws never gets its destructor run, so SDL has to be shut down here.
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on; wyldra-drive plays without one");
  }
}

Window::Window() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const int height = FittingHeight();
  window.reset(SDL_CreateWindow("Wyldra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height),
                                height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) Fail("cannot open a window");
  context.reset(SDL_GL_CreateContext(window.get()));
  if (!context) Fail("cannot draw with OpenGL ES 3");
  SDL_GL_SetSwapInterval(1);
  SDL_SetWindowMinimumSize(window.get(), WidthFor(kMinHeight), kMinHeight);
  SetIcon();
  OpenSensors();
}

bool Window::IsVisible() const {
  return !(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return size;
}

Vec2 Window::ToScreen(float x, float y) const {
  glm::ivec2 size;
  // Mouse events use window units, which can differ from framebuffer pixels on a high-DPI display,
  // so DrawableSize would be the wrong measure here.
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  const Rect screen = GlesRenderer::Letterbox(size.x, size.y);
  // The halves aim at the pixel's centre, and y flips because SDL counts down from the top: in a
  // window 600 high, y = 0 becomes 599.5 and y = 599 becomes 0.5. Positions inside the letterboxed
  // picture then scale to the screen's size, while those on the bars land outside it.
  return (Vec2(x + 0.5f, size.y - y - 0.5f) - screen.min) / screen.Size() * Screen::kSize;
}

Vec2 Window::FingerToScreen(float x, float y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  // ToScreen adds back the half taken off here, so a finger at 0.5 of a window 400 wide lands on
  // exactly 200.
  return ToScreen(x * size.x - 0.5f, y * size.y - 0.5f);
}

void Window::Present() const { SDL_GL_SwapWindow(window.get()); }

void Window::SetIcon() const {
  auto picture = Picture::Load(Device::AssetPath("icons/app.svg"), kIconSide, kIconSide);
  if (!picture) return;
  // The surface borrows the picture's pixels instead of copying them, so the picture must outlive
  // it; being declared earlier, it does.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(picture->pixels.data(), picture->width, picture->height,
                                         8 * sizeof(Pixel), picture->width * sizeof(Pixel),
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetWindowIcon(window.get(), icon.get());
}

void Window::OpenSensors() {
  // Sensors are optional, so a failure here leaves the list empty and the game plays on.
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int index = 0; index < SDL_NumSensors(); ++index) {
    const SDL_SensorType type = SDL_SensorGetDeviceType(index);
    if (type == SDL_SENSOR_ACCEL || type == SDL_SENSOR_GYRO) {
      // The handles are kept because SDL reports readings only from sensors that are open.
      sensors.emplace_back(SDL_SensorOpen(index), SDL_SensorClose);
    }
  }
}

}  // namespace wyldra::desktop
