/*
 * Converts between a rectangle's edge offsets and the stored size and pivot position, and adds a
 * parent-filling rectangle to objects that have none.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/system/Placement.h"

namespace wyldra {

RectTransform& RectTransform::Of(GameObject& object) {
  if (const Ref<RectTransform> existing = object.Get<RectTransform>()) return *existing;
  auto& added = object.Add<RectTransform>();
  added.Fill();
  return added;
}

void RectTransform::Fill(Vec2 margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  SetOffsets(margin, -margin);
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 newSize) {
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  size = newSize;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The size is relative to the anchor box and may be negative: a margin of 10 on a stretched
  // rectangle gives -20, so a parent 300 wide leaves 280, and a centred pivot stays at 0.
  size = max - min;
  anchoredPosition = min + size * pivot;
}

Vec2 RectTransform::ResolvedSize() const { return Placement::Arranged(Object()).size; }

Rect RectTransform::ScreenRect() const { return Placement::Arranged(Object()).Bounds(); }

void Tween::Move(GameObject& object, Vec2 anchoredPosition, float seconds, Ease ease) {
  RectTransform& rect = RectTransform::Of(object);
  Run(object, Channel::Move, Vec3(rect.anchoredPosition, 0), Vec3(anchoredPosition, 0), seconds, ease,
      [&rect](Vec3 position) { rect.anchoredPosition = position; });
}

}  // namespace wyldra
