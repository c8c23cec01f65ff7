/*
 * Follows a finger from Begin through Move to End, with `holder` the pressed control and `lists`
 * the scroll lists that may still take over. Once a control keeps a drag past the threshold,
 * `lists` is cleared and the holder stays until release. HandTo releases the old holder before
 * pressing the new one.
 */
#include "platform/ui/system/TouchRouter.h"

#include <algorithm>
#include <utility>

#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollList.h"

namespace wyldra {
namespace {

// Screen pixels that a finger may wander and still mean a tap.
constexpr float kDragThreshold = 24;

}  // namespace

std::vector<Ref<ScrollList>> ScrollListsAround(const GameObject& object) {
  std::vector<Ref<ScrollList>> lists;
  for (const GameObject* at = &object; at; at = at->Parent()) {
    if (const Ref<ScrollList> list = at->Get<ScrollList>(); list && list->IsUsable()) lists.push_back(list);
    if (at->Get<Canvas>()) break;
  }
  return lists;
}

void TouchRouter::Begin(Vec2 point, Widget* hit) {
  start = point;
  lists = hit ? ScrollListsAround(hit->Object()) : std::vector<Ref<ScrollList>>();
  Control* control = dynamic_cast<Control*>(hit);
  for (const Ref<ScrollList>& list : lists) {
    // A coasting list takes the press from the control on it; with several, the outermost wins.
    if (list->IsCoasting()) control = list.Get();
    list->ScrollBy(0);
  }
  HandTo(control && control->IsUsable() ? control : nullptr, point);
}

void TouchRouter::Move(Vec2 point) {
  const Vec2 travel = point - start;
  if (glm::length(travel) > kDragThreshold) {
    const auto keepsDrag = [travel](const Ref<Control>& control) {
      return control && control->KeepsDrag(travel);
    };
    if (keepsDrag(holder)) lists.clear();
    if (const auto taker = std::ranges::find_if(lists, keepsDrag); taker != lists.end()) {
      // Pressed at `start`, so the move below gives the list the whole travel.
      HandTo(*taker, start);
      lists.clear();
    }
  }
  if (holder && holder->IsUsable()) holder->OnTouchMove(point);
}

void TouchRouter::End(Vec2 point, const Widget* hit) {
  // May hand the touch to a list, and then the control first pressed gets no tap.
  Move(point);
  const Ref<Control> released = holder;
  HandTo(nullptr, point);
  if (released && released.Get() == hit && released->IsUsable()) released->OnTap(point);
}

void TouchRouter::HandTo(Ref<Control> control, Vec2 point) {
  if (const Ref<Control> previous = std::exchange(holder, control)) previous->OnTouchUp();
  if (control) control->OnTouchDown(point);
}

}  // namespace wyldra
