/*
 * Paints a windowless page into a texture on an Image and turns touches, pinches and the wheel
 * into page commands. Touch moves are only summed up as they arrive; Update applies them once a
 * frame, zooming before scrolling so that a pinch cancels the drag, then reports events and
 * repaints. Init must come first, as it makes the image and the page, and nothing is painted until
 * SetMargins has made a texture.
 */
#include "platform/services/WebView.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/input/Input.h"
#include "platform/scene/Runtime.h"
#include "platform/text/Localization.h"
#include "platform/ui/RectTransform.h"

namespace wyldra {
namespace {

constexpr float kTapSlopPixels = 24;
constexpr float kPixelsPerWheelNotch = 140;
// The speed shrinks by exp(-4 * seconds), so a fling at 1000 pixels per second reaches the resting
// 60 after about 0.7 seconds.
constexpr float kCoastingDecayPerSecond = 4;
constexpr float kRestingPixelsPerSecond = 60;

// The screen's y runs up, a page's down.
Vec2 Flipped(Vec2 offset) { return {offset.x, -offset.y}; }

}  // namespace

void WebView::Init(Callbacks pageCallbacks) {
  // Stored first, because the catch below already reports through them.
  callbacks = std::move(pageCallbacks);
  image = Object().Add<Image>();
  image->SetEnabled(false);
  try {
    WebEngine* engine = Runtime::Current().Find<WebEngine>();
    if (!engine) throw std::runtime_error("This device cannot show web pages");
    page = engine->Open(Localization::AvailableLocales()[Localization::SelectedIndex()].code);
  } catch (const std::runtime_error& error) {
    Report({WebEvent::Kind::Error, error.what()});
  }
}

void WebView::SetMargins(float left, float top, float right, float bottom) {
  RectTransform& rectangle = RectTransform::Of(Object());
  // The rectangle's y runs up: margins 10, 20, 30, 40 become {10, 40} and {-30, -20}.
  rectangle.SetOffsets({left, bottom}, {-right, -top});
  if (!page) return;
  // At least one pixel each way, even when the margins leave no room. Page and texture must share
  // this size.
  const glm::ivec2 size = glm::max(rectangle.ResolvedSize(), Vec2(1));
  page->Resize(size.x, size.y);
  texture = Texture::Updatable("Web page", size.x, size.y);
  image->sprite = MakeSprite(texture);
}

void WebView::SetTextZoom(int percent) {
  if (page) page->SetTextZoom(percent);
}

void WebView::LoadUrl(const std::string& url) {
  if (page) page->Load(url);
}

void WebView::RunScript(const std::string& script) {
  if (page) page->RunScript(script);
}

void WebView::GoBack() {
  if (page) page->GoBack();
}

void WebView::GoForward() {
  if (page) page->GoForward();
}

void WebView::Update() {
  if (!page) return;
  if (visible) {
    Zoom();
    Scroll();
  }
  // Polled while hidden too, so a page can load before it is shown.
  for (const WebEvent& event : page->Poll()) Report(event);
  Repaint();
}

void WebView::OnTouchDown(Vec2 point) {
  touchStart = finger = point;
  scrollSpeed = Vec2(0);
  held = true;
  dragging = pinched = false;
}

void WebView::OnTouchMove(Vec2 point) {
  if (pinched) return;
  dragging = dragging || glm::distance(point, touchStart) > kTapSlopPixels;
  // `finger` stays at the touch's start until the slop is passed, so no movement is lost: from x
  // 100, a move to 110 does nothing, and one to 130 scrolls by the whole -30.
  if (dragging) draggedThisFrame += Flipped(std::exchange(finger, point) - point);
}

void WebView::OnTap(Vec2 point) {
  if (!page || dragging || pinched) return;
  page->Tap(OnPage(point));
}

void WebView::Report(const WebEvent& event) const {
  // In the order of WebEvent::Kind.
  static constexpr std::array kListeners{&Callbacks::onMessage,   &Callbacks::onError,
                                         &Callbacks::onHttpError, &Callbacks::onLoaded,
                                         &Callbacks::onStarted,   &Callbacks::onHooked};
  if (const auto& listener = callbacks.*kListeners[static_cast<size_t>(event.kind)]) listener(event.text);
}

Vec2 WebView::OnPage(Vec2 point) const {
  const Rect area = RectTransform::Of(Object()).ScreenRect();
  // Measured from the top left corner: with an area from (100, 200) to (500, 800), the point (150,
  // 700) becomes (50, 100).
  return Flipped(point - Vec2(area.min.x, area.max.y));
}

void WebView::Zoom() {
  const std::optional<PinchGesture>& pinch = Input::Pinch();
  if (!pinch || !RectTransform::Of(Object()).ScreenRect().Contains(pinch->centre)) return;
  page->ZoomBy(pinch->scale, OnPage(pinch->centre));
  pinched = true;
  // Without this, Scroll would still apply the drag or coasting later in the same frame.
  draggedThisFrame = scrollSpeed = Vec2(0);
}

void WebView::Scroll() {
  const float seconds = Time::DeltaTime();
  Vec2 distance = std::exchange(draggedThisFrame, Vec2(0));
  // From rest, 10 pixels in 0.02 seconds give a speed of 250, and a still frame after that 125, so
  // a finger that pauses before lifting hardly flings the page.
  if (held && seconds > 0) {
    // Averaged, since a mouse does not report in every frame.
    scrollSpeed = (scrollSpeed + distance / seconds) / 2.f;
  } else if (glm::length(scrollSpeed) > kRestingPixelsPerSecond) {
    scrollSpeed *= std::exp(-kCoastingDecayPerSecond * seconds);
    distance += scrollSpeed * seconds;
  }
  if (RectTransform::Of(Object()).ScreenRect().Contains(Input::PointerPosition()))
    distance.y -= Input::WheelDelta() * kPixelsPerWheelNotch;
  if (distance != Vec2(0)) page->ScrollBy(distance);
}

void WebView::Repaint() {
  image->SetEnabled(visible && texture);
  // An enabled image implies a texture here, so Edit never meets a null one.
  if (image->IsEnabled() && page->NeedsPainting()) page->Paint(texture->Edit());
}

}  // namespace wyldra
