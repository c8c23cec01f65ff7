/*
 * Renders through an OpenGL ES context that is bound to no surface. Draw and Capture both start at
 * CurrentDevice, which builds context, renderer and frame together on first need and makes the
 * context current again on each call, in case another was used in between. Draw fills the device's
 * own frame, while Capture leaves its target to the renderer.
 */
#include "desktop/render/OffscreenRenderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <stdexcept>

#include "desktop/render/GlesRenderer.h"
#include "desktop/render/Surface.h"

namespace wyldra {
namespace {

class SurfacelessContext {
 public:
  // The display belongs to the whole process, so it is never terminated.
  SurfacelessContext()
      : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr std::array<EGLint, 3> kAttributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
      context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes.data());
    }
    if (context == EGL_NO_CONTEXT) throw std::runtime_error("OpenGL ES 3 is not available without a window");
    MakeCurrent();
  }
  SurfacelessContext(const SurfacelessContext&) = delete;
  ~SurfacelessContext() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
  }

  void MakeCurrent() const {
    if (eglGetCurrentContext() != context) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
  }

 private:
  EGLDisplay display;
  EGLContext context = EGL_NO_CONTEXT;
};

}  // namespace

struct OffscreenRenderer::Device {
  Device(int width, int height) : frame(width, height) {}
  // Runs before the members are destroyed, so that what they delete in GL belongs to this context.
  ~Device() { context.MakeCurrent(); }

  // Must stay the first member: the renderer and the frame need a current context when they are
  // built, and it has to outlive them.
  SurfacelessContext context;
  GlesRenderer renderer;
  Surface frame;
};

OffscreenRenderer::OffscreenRenderer(int width, int height) : frameWidth(width), frameHeight(height) {}

// Defaulted here because unique_ptr can delete a Device only where that type is complete.
OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Draw(const DrawList& list) {
  Device& current = CurrentDevice();
  current.renderer.DrawInto(list, current.frame.Whole());
  glFinish();
}

Picture OffscreenRenderer::Capture(const DrawList& list, int width, int height) {
  return CurrentDevice().renderer.Capture(list, width, height);
}

OffscreenRenderer::Device& OffscreenRenderer::CurrentDevice() {
  // If this throws, `device` stays empty and the next call tries again.
  if (!device) device = std::make_unique<Device>(frameWidth, frameHeight);
  device->context.MakeCurrent();
  return *device;
}

}  // namespace wyldra
