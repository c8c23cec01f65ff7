/*
 * Builds a frame's draw list and passes it to the renderer. Overlays run before the world is
 * gathered, because one of them may set worldHidden, which spares the walk over the scene's
 * drawables.
 */
#include "platform/graphics/Graphics.h"

#include <algorithm>

#include "platform/graphics/Camera.h"
#include "platform/graphics/Drawable.h"

namespace wyldra {

void Graphics::AddOverlay(std::function<void(DrawList&)> append, int order) {
  // upper_bound inserts after overlays of equal order, so ties keep the order in which they were
  // added.
  overlays.insert(std::ranges::upper_bound(overlays, order, {}, &Overlay::order), {order, std::move(append)});
}

DrawList Graphics::Collect() const {
  DrawList list;
  for (const Overlay& overlay : overlays) overlay.append(list);
  const Ref<Camera> camera = Camera::Main();
  if (list.worldHidden || !camera) return list;

  WorldView& view = list.world.emplace(WorldView{.viewpoint = camera->View(), .sky = camera->sky});
  for (const Ref<Drawable>& drawable : FindAllByType<Drawable>()) {
    if (drawable->IsLive()) drawable->Submit(view);
  }
  view.Sort();
  return list;
}

void Graphics::DrawFrame() const {
  if (renderer) renderer->Draw(Collect());
}

}  // namespace wyldra
