/*
 * Routes a frame's input to widgets and paints them when Graphics runs the overlay callback. Both
 * start from a fresh UiSnapshot of the outermost canvases: one for touching finds the widget under
 * a point, one for drawing fills the quad lists. Key and touch routing share the focused field,
 * which changes only through SetFocus, so the field that loses it can report the end of its edit.
 */
#include "platform/ui/system/UiSystem.h"

#include <algorithm>
#include <utility>

#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/system/Painter.h"

namespace wyldra {
namespace {

constexpr float kUnitsPerWheelNotch = 140;
// A panel that has slid in may rest a hair off its place.
constexpr Rect kNearlyWholeScreen{{0.5f, 0.5f}, {Screen::kWidth - 0.5f, Screen::kHeight - 0.5f}};

bool IsOutermost(const Canvas& canvas) {
  if (canvas.space == Canvas::Space::World) return true;
  for (const GameObject* above = canvas.Object().Parent(); above; above = above->Parent()) {
    if (above->Get<Canvas>()) return false;
  }
  return true;
}

// An image tilted across the screen can have bounds that span it and still leave corners bare,
// hence the test for a level x axis. Opacity counts the inherited tint: an image of alpha 1 under
// a tint of 0.5 hides nothing.
bool HidesEverythingBehind(const PlacedWidget& placed) {
  if (placed.VisibleBounds().Intersection(kNearlyWholeScreen) != kNearlyWholeScreen) return false;
  const auto* image = dynamic_cast<const Image*>(placed.widget);
  return image && image->opaque && image->color.a * placed.tint.a >= 1 && placed.placement.xAxis.y == 0;
}

// Sort order decides first, then distance, negated to put the farther first: 9 and 4 away become
// -9 and -4. Widgets of one canvas tie when their sort orders agree, and only a stable sort keeps
// them back to front.
void SortFarToNear(std::vector<PlacedWidget>& inWorld, Vec3 eye) {
  std::ranges::stable_sort(inWorld, {}, [eye](const PlacedWidget& placed) {
    return std::pair(placed.sortOrder, -Distance(placed.worldCanvas->Object().Position(), eye));
  });
}

}  // namespace

UiSystem::UiSystem() {
  Runtime::Current().Get<Graphics>().AddOverlay([this](DrawList& list) { Draw(list); });
}

UiSystem& UiSystem::Current() { return Runtime::Current().Get<UiSystem>(); }

void UiSystem::Register(Canvas& canvas) {
  // Destroyed canvases are dropped only here, so null entries can linger until the next
  // registration, and readers of the list must test for them.
  std::erase_if(canvases, [](const Ref<Canvas>& known) { return !known; });
  canvases.push_back(canvas);
}

std::vector<Canvas*> UiSystem::OutermostCanvases() const {
  std::vector<Canvas*> outermost;
  for (const Ref<Canvas>& canvas : canvases) {
    if (canvas && IsOutermost(*canvas)) outermost.push_back(canvas.Get());
  }
  return outermost;
}

UiSnapshot UiSystem::Snapshot(UiSnapshot::Purpose purpose) const { return {OutermostCanvases(), purpose}; }

void UiSystem::SetFocus(Ref<InputField> field) {
  if (field == focused) return;
  focusedWasInSight = false;
  // The new field is in place before the event is raised, so a handler that asks for the focus, or
  // moves it, sees the current state. The handler gets a copy of the text, which stays as it was
  // even if the field changes.
  if (const Ref<InputField> previous = std::exchange(focused, field)) {
    previous->onEndEdit.Raise(std::string(previous->text));
  }
}

// Keys go first, so that those of this frame still reach the focused field before a touch
// elsewhere ends its edit.
void UiSystem::BeginFrame() {
  RouteKeys();
  RouteTouch();
  RouteWheel();
}

void UiSystem::RouteTouch() {
  const std::optional<Touch>& touch = Input::FirstTouch();
  if (!touch) {
    touchOnUi = false;
    return;
  }
  if (touch->phase == TouchPhase::Began) {
    Widget* hit = Snapshot().Hit(touch->position);
    // Decided when the touch begins and kept until there is none: a drag that started beside the
    // widgets never reaches the router by sliding onto one.
    touchOnUi = hit != nullptr;
    if (hit != focused.Get()) SetFocus(nullptr);
    router.Begin(touch->position, hit);
  } else if (touchOnUi && touch->phase == TouchPhase::Moved) {
    router.Move(touch->position);
  } else if (touchOnUi && touch->phase == TouchPhase::Ended) {
    router.End(touch->position, Snapshot().Hit(touch->position));
  }
}

void UiSystem::RouteWheel() {
  if (Input::WheelDelta() == 0) return;
  const Widget* hit = Snapshot().Hit(Input::PointerPosition());
  if (!hit) return;
  for (const Ref<ScrollList>& list : ScrollListsAround(hit->Object())) {
    // The first list with any room to scroll takes the whole movement; those whose content fits
    // are passed over. A delta of 1 scrolls by -140.
    if (list->MaxOffset() > 0) return list->ScrollBy(-Input::WheelDelta() * kUnitsPerWheelNotch);
  }
}

void UiSystem::RouteKeys() {
  if (!focused) return;
  // A field may be given the focus while its popup is still on the way in.
  const bool inSight = !Placement::Of(focused->Object()).Bounds().Intersection(kWholeScreen).IsEmpty();
  // Being out of sight ends the edit only once the field has been seen, so one still sliding in
  // keeps the focus, and one that slides away loses it.
  if (focused->WasLockedInEdit() || !focused->IsUsable() || (focusedWasInSight && !inSight))
    return SetFocus(nullptr);
  focusedWasInSight = inSight;
  focused->ReadKeyboard();
}

void UiSystem::Draw(DrawList& list) {
  UiSnapshot snapshot = Snapshot(UiSnapshot::Purpose::Drawing);
  const auto paint = [this](std::span<const PlacedWidget> widgets, std::vector<Quad>& quads) {
    for (const PlacedWidget& placed : widgets) {
      Painter painter(placed, atlas, quads);
      placed.widget->Draw(painter);
    }
  };

  const auto& onScreen = snapshot.onScreen;
  // Searches from the front, so nothing behind the nearest cover is painted. The base of a reverse
  // iterator lies one past its element: for a cover at index 2 it is 3, and the step back makes
  // painting start with the cover itself.
  const auto cover = std::find_if(onScreen.rbegin(), onScreen.rend(), HidesEverythingBehind);
  if (cover != onScreen.rend()) {
    list.worldHidden = true;
    return paint({std::prev(cover.base()), onScreen.end()}, list.screenQuads);
  }
  if (const Ref<Camera> camera = Camera::Main()) SortFarToNear(snapshot.inWorld, camera->Object().Position());
  paint(snapshot.inWorld, list.worldQuads);
  paint(onScreen, list.screenQuads);
}

}  // namespace wyldra
