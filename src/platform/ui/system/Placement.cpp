/*
 * Works out where an object's rectangle lands by starting from the screen or a world canvas and
 * applying anchors, pivot, rotation and scale at each level down. Of reads the fields as they
 * stand; Arranged first lets the widgets update them from the root down, since a child's place
 * depends on its parents'. The size stays unscaled, and the axes carry scale and rotation.
 */
#include "platform/ui/system/Placement.h"

#include <cmath>

#include "platform/graphics/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace wyldra {
namespace {

constexpr float kSmallestArea = 1e-6f;

template <class Map>
Rect BoxAround(Rect rect, Map map) {
  Rect box{map(rect.min), map(rect.min)};
  for (const Vec2 corner : {rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
    const Vec2 point = map(corner);
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

void ArrangeFromTop(const GameObject& object) {
  if (object.Parent()) ArrangeFromTop(*object.Parent());
  ArrangeWidgets(object);
}

}  // namespace

void ArrangeWidgets(const GameObject& object) {
  // By index: a widget may add a RectTransform.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    auto* widget = dynamic_cast<Widget*>(object.Components()[i].get());
    if (widget && widget->IsEnabled()) widget->Arrange();
  }
}

Placement Placement::Of(const GameObject& object) {
  const Ref<RectTransform> rect = object.Get<RectTransform>();
  const Ref<Canvas> canvas = object.Get<Canvas>();
  if (canvas && canvas->space == Canvas::Space::World) {
    // Parents are ignored and the pivot is the origin: 200x100 with pivot 0.5 starts at (-100,
    // -50).
    return rect ? Placement{rect->size, -rect->size * rect->pivot} : Placement{};
  }
  const Placement parent = object.Parent() ? Of(*object.Parent()) : Placement{Screen::kSize};
  return parent.Child(object, rect.Get());
}

Placement Placement::Arranged(const GameObject& object) {
  ArrangeFromTop(object);
  return Of(object);
}

Placement Placement::Child(const GameObject& child, const RectTransform* rect) const {
  Placement placed{size};
  Vec2 pivot(0.5f);
  Vec2 pivotInParent = size * pivot;
  if (rect) {
    // Size adds to the anchor box: in a parent 400 wide, anchors 0 and 1 with a size of -40 give
    // 360.
    const Vec2 anchorBox = size * (rect->anchorMax - rect->anchorMin);
    pivot = rect->pivot;
    pivotInParent = size * rect->anchorMin + anchorBox * pivot + rect->anchoredPosition;
    placed.size = glm::max(anchorBox + rect->size, Vec2(0));
  }
  const Vec3 right = child.localRotation * kRight * child.localScale.x;
  const Vec3 up = child.localRotation * kUp * child.localScale.y;
  placed.xAxis = xAxis * right.x + yAxis * right.y;
  placed.yAxis = xAxis * up.x + yAxis * up.y;
  // Solved last, once size and axes are known, so that the pivot stays put under rotation and
  // scale.
  placed.origin = ToCanvas(pivotInParent) - placed.ToCanvas(placed.size * pivot);
  return placed;
}

Placement Placement::ScaledAboutCenter(float scale) const {
  // At scale 0.5, a width of 200 moves the corner in by 50.
  return {size, ToCanvas(size * (1 - scale) / 2.f), xAxis * scale, yAxis * scale};
}

Vec2 Placement::ToLocal(Vec2 point) const {
  if (IsCollapsed()) return Vec2(-1);
  return glm::inverse(glm::mat2(xAxis, yAxis)) * (point - origin);
}

Rect Placement::ToCanvas(Rect local) const {
  return BoxAround(local, [this](Vec2 point) { return ToCanvas(point); });
}

Rect Placement::ToLocal(Rect box) const {
  return BoxAround(box, [this](Vec2 point) { return ToLocal(point); });
}

bool Placement::IsCollapsed() const {
  return std::abs(xAxis.x * yAxis.y - xAxis.y * yAxis.x) < kSmallestArea;
}

}  // namespace wyldra
