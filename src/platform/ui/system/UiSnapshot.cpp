/*
 * Walks the canvases' object trees and records the widgets that show, each with its placement,
 * clip, tint and sort order. For each object, Gather arranges the widgets first, since that can
 * change the rectangle, and Visit then places them and hands its own copy of the inherited values
 * to the children. The final sort is stable, so widgets of equal order stay in tree order. Hit
 * relies on that order and searches from the back, where the front widgets are.
 */
#include "platform/ui/system/UiSnapshot.h"

#include <algorithm>

#include "platform/ui/Control.h"
#include "platform/ui/Layout.h"

namespace wyldra {
namespace {

// Children may stick this far out of a rectangle that is itself out of sight (a badge, a title) and be seen.
constexpr float kOverhang = 100;

Rect Padded(Rect rect) { return {rect.min - kOverhang, rect.max + kOverhang}; }

// Unlike an intersection test, true for a rectangle without area, which may still have children or text.
bool Touches(Rect a, Rect b) {
  // A rectangle of no width at x 50 touches one from 0 to 100, as 50 < 100 and 50 > 0.
  return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y;
}

// What one object's components say about it and its children.
struct Traits {
  const RectTransform* rect = nullptr;
  const Canvas* canvas = nullptr;
  Layout* layout = nullptr;
  Look look;
  bool clips = false;
};

// Arranges the object's widgets and appends them to `shown`, not yet placed.
Traits Gather(const GameObject& object, std::vector<PlacedWidget>& shown) {
  Traits traits;
  // By index: a widget may add a RectTransform.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component* component = object.Components()[i].get();
    auto* widget = dynamic_cast<Widget*>(component);
    if (!widget) {
      if (!traits.rect) traits.rect = dynamic_cast<RectTransform*>(component);
    } else if (const auto* canvas = dynamic_cast<Canvas*>(widget)) {
      traits.canvas = canvas;
    } else if (widget->IsEnabled()) {
      widget->Arrange();
      widget->Restyle(traits.look);
      traits.clips |= widget->ClipsChildren();
      if (!traits.layout) traits.layout = dynamic_cast<Layout*>(widget);
      shown.push_back({widget});
    } else if (const auto* control = dynamic_cast<Control*>(widget)) {
      // Switched off, it still stops touches, and must look it.
      control->Restyle(traits.look);
      shown.push_back({widget});
    }
  }
  return traits;
}

}  // namespace

UiSnapshot::UiSnapshot(std::span<Canvas* const> canvases, Purpose purpose) : purpose(purpose) {
  for (Canvas* canvas : canvases) {
    const bool isInWorld = canvas->space == Canvas::Space::World;
    Visit(canvas->Object(), {.sortOrder = canvas->sortOrder, .worldCanvas = isInWorld ? canvas : nullptr},
          true);
  }
  for (auto* widgets : {&onScreen, &inWorld})
    std::ranges::stable_sort(*widgets, {}, &PlacedWidget::sortOrder);
}

void UiSnapshot::Visit(GameObject& object, PlacedWidget inherited, bool isOutermost) {
  if (!object.IsActiveInHierarchy() || object.localScale.x == 0 || object.localScale.y == 0) return;
  const bool isOnScreen = !inherited.worldCanvas;
  std::vector<PlacedWidget>& shown = isOnScreen ? onScreen : inWorld;
  const std::size_t first = shown.size();
  // Works only until the children are visited, while the entries from `first` on are still this
  // object's own.
  const auto dropOwnWidgets = [&] { shown.resize(first); };
  const auto [rect, canvas, layout, look, clips] = Gather(object, shown);
  if (canvas) {
    if (!canvas->IsEnabled() || (!isOutermost && canvas->space == Canvas::Space::World))
      return dropOwnWidgets();
    // A nested canvas can rise above its parent but not sink below it: 2 inside 5 stays 5. It also
    // escapes the clip of a list around it.
    inherited.sortOrder = std::max(inherited.sortOrder, canvas->sortOrder);
    inherited.clip = kWholeScreen;
  }

  Placement& placement = inherited.placement;
  placement = isOutermost ? Placement::Of(object) : placement.Child(object, rect);
  if (purpose == Purpose::Drawing && look.scale != 1) placement = placement.ScaledAboutCenter(look.scale);
  inherited.tint = inherited.tint * look.tint;
  inherited.saturation *= look.saturation;
  const Rect bounds = placement.Bounds();
  if (placement.IsCollapsed() || inherited.tint.a <= 0) return dropOwnWidgets();
  // With a clip that starts at x 0, a rectangle ending at -150 is skipped along with its children.
  // One ending at -60 is within the overhang, so it loses only its own widgets and its children
  // are still visited.
  if (isOnScreen && !Touches(bounds, Padded(inherited.clip))) return dropOwnWidgets();
  if (isOnScreen && !Touches(bounds, inherited.clip)) dropOwnWidgets();
  for (std::size_t i = first; i < shown.size(); ++i) {
    inherited.widget = shown[i].widget;
    shown[i] = inherited;
  }

  // Narrowed after the object's own widgets are stored, so it cuts the children alone.
  if (clips && isOnScreen) inherited.clip = inherited.clip.Intersection(bounds);
  if (inherited.clip.IsEmpty()) return;
  // A layout is asked only for children near the visible part, so rows far outside it are neither
  // arranged nor placed.
  if (layout && isOnScreen) {
    for (const Ref<RectTransform>& child :
         layout->ChildrenWithin(placement.ToLocal(Padded(inherited.clip)))) {
      if (child) Visit(child->Object(), inherited, false);
    }
    return;
  }
  for (std::size_t i = 0; i < object.Children().size(); ++i) Visit(*object.Children()[i], inherited, false);
}

Widget* UiSnapshot::Hit(Vec2 point) const {
  const auto hit = std::find_if(onScreen.rbegin(), onScreen.rend(), [point](const PlacedWidget& placed) {
    return placed.widget->CatchesTouches() && placed.Covers(point);
  });
  if (hit == onScreen.rend()) return nullptr;
  // An image on a button's object answers as the button; one without a control answers as itself
  // and so blocks what lies behind.
  Control* control = hit->widget->Object().Get<Control>().Get();
  return control ? control : hit->widget;
}

}  // namespace wyldra
