/*
 * Draws a frame's list into the letterboxed part of the window, a region that the caller names, or
 * a surface that is read back as a picture. All three go through Painters::Paint, which draws
 * waiting portraits first, then the world, the quads in it, and the screen's quads on top. The
 * painters and their textures last from frame to frame.
 */
#include "desktop/render/GlesRenderer.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>

#include "desktop/render/ScenePainter.h"
#include "platform/graphics/Portrait.h"
#include "platform/graphics/Screen.h"

namespace wyldra {
namespace {

using Stopwatch = std::chrono::steady_clock;

// No portrait is begun after this much of a frame, so a list of new pets fills in while it scrolls.
constexpr std::chrono::milliseconds kPortraitBudget{4};
constexpr int kPortraitSupersampling = 2;
constexpr Color kBorderColor{0.09f, 0.06f, 0.12f, 1};

// The software rasteriser takes and frees megabytes each frame. Handing them back to the system every time,
// only to fault them in again, doubled the cost of a frame.
void KeepFreedMemory() {
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 32 * kMegabyte);
  mallopt(M_MMAP_THRESHOLD, 4 * kMegabyte);
}

void ClearToBorder(const Region& screen) {
  screen.Bind();
  glClearColor(kBorderColor.r, kBorderColor.g, kBorderColor.b, kBorderColor.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

struct GlesRenderer::Painters {
  // The clock is read after a portrait, not before, so a call draws at least one if any is
  // waiting, however late the frame is.
  void TakePortraits(const std::vector<Quad>& shown, Stopwatch::time_point deadline) {
    for (const Quad& quad : shown) {
      if (!textures.AwaitsPortrait(quad.texture)) continue;
      const int side = quad.texture->Size().x * kPortraitSupersampling;
      textures.StorePortrait(quad.texture, world.DrawPortrait(quad.texture->Stage().Frame(), side).Whole());
      if (Stopwatch::now() > deadline) return;
    }
  }

  void Paint(const DrawList& list, const Region& screen, Stopwatch::time_point portraitDeadline) {
    textures.DropUnused();
    world.DropUnused();
    // This expects colours already multiplied by their alpha; with an alpha of 0 a colour is
    // simply added to what is there.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    TakePortraits(list.screenQuads, portraitDeadline);
    TakePortraits(list.worldQuads, portraitDeadline);

    if (list.world) {
      TakePortraits(list.world->particles, portraitDeadline);
      // A capture of another size than the window's rebuilds the scene painter, and so does the
      // next frame in the window.
      if (!scene || !scene->Is(screen.width, screen.height))
        scene.emplace(world, screen.width, screen.height);
      scene->Draw(*list.world, screen);
      quads.DrawInWorld(list.worldQuads, list.world->viewpoint);
    } else {
      ClearToBorder(screen);
    }
    quads.DrawOnScreen(list.screenQuads, screen);
  }

  // Declared first because the painters below are given references to it: members are built in
  // this order and destroyed in reverse.
  TextureStore textures;
  QuadPainter quads{textures};
  WorldPainter world{textures, quads};
  std::optional<ScenePainter> scene;
};

GlesRenderer::GlesRenderer() : painters(std::make_unique<Painters>()) {
  KeepFreedMemory();
  glDisable(GL_DITHER);
}

// Defined here, where Painters is complete, because unique_ptr must be able to delete it.
GlesRenderer::~GlesRenderer() = default;

Rect GlesRenderer::Letterbox(int windowWidth, int windowHeight) {
  const Vec2 window(windowWidth, windowHeight);
  const Vec2 size =
      glm::round(Screen::kSize * std::min(window.x / Screen::kWidth, window.y / Screen::kHeight));
  // An odd remainder goes to the far side: 201 spare pixels split into 100 and 101.
  const Vec2 corner = glm::floor((window - size) / 2.f);
  return {corner, corner + size};
}

void GlesRenderer::Draw(const DrawList& list) {
  const Rect box = Letterbox(windowSize.x, windowSize.y);
  const glm::ivec2 corner(box.min);
  const glm::ivec2 size(box.Size());
  if (size.x <= 0 || size.y <= 0) return;
  const Region screen{0, corner.x, corner.y, size.x, size.y};
  if (size != windowSize) ClearToBorder(screen);
  DrawInto(list, screen);
}

void GlesRenderer::DrawInto(const DrawList& list, const Region& screen) {
  painters->Paint(list, screen, Stopwatch::now() + kPortraitBudget);
}

Picture GlesRenderer::Capture(const DrawList& list, int width, int height) {
  const Surface surface(width, height);
  // Without a deadline, portraits are not put off to a later frame that the picture would miss.
  painters->Paint(list, surface.Whole(), Stopwatch::time_point::max());
  Picture picture = surface.Whole().Read();
  // Some systems swap only the framebuffer that is bound.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return picture;
}

}  // namespace wyldra
