/*
 * Builds the full-screen sheet for the how-to-play page, with a band of buttons along the bottom.
 * The help and close buttons drive two objects in step: SampleWebView handles the page, while the
 * canvas's CanvasMainController gets the panel to open and close.
 */
#include "scenes/hub/WebPagePanel.h"

#include "collection/showcase/CanvasMainController.h"
#include "startup/SampleWebView.h"

namespace wyldra::scenes {

using namespace kit;

void BuildWebPagePanel(Hub& hub) {
  GameObject& panel = Lifted(Group(hub.canvas, "Webview"), Layer::TopSheet);
  Image& backdrop = Paint(panel, nullptr, kCream);
  backdrop.blocksTouches = backdrop.opaque = true;
  Icon(panel, "help", Square(240));

  GameObject& band = Group(panel, "Band", BottomBand(SampleWebView::kBandPixels));
  Paint(band, nullptr, kInk);
  const auto button = [&](const char* name, const char* icon, Tone tone, Alignment side,
                          int place) -> Button& {
    return IconButton(band, name, icon, tone, At(side, Vec2(kTouch), {kGap + place * (kTouch + kGap), 0}));
  };
  Button& back = button("Back", "previous", Tone::Blue, Alignment::Left, 0);
  Button& next = button("Next", "next", Tone::Blue, Alignment::Left, 1);
  Button& close = button("CloseWebView", "close", Tone::Red, Alignment::Right, 0);

  SampleWebView& page = panel.Add<SampleWebView>();
  page.Url = "web/how-to-play.html";
  page.parent = panel;
  // The margins keep the text clear of the buttons: on the left two of them with three gaps, on
  // the right one with two gaps.
  page.status = Label(band, Fill(2 * kTouch + 3 * kGap, 4, kTouch + 2 * kGap, 4), kLight);
  panel.SetActive(false);

  // The pointer is dereferenced unchecked, and BuildShowcase is what adds this controller to the
  // canvas.
  CanvasMainController& controller = *hub.canvas.Get<CanvasMainController>();
  controller.webview = panel;
  hub.help->onClick.Add(controller, &CanvasMainController::OpenWebviewPopup);
  hub.help->onClick.Add(page, &SampleWebView::OpenWebViewButton);
  back.onClick.Add(page, &SampleWebView::Back);
  next.onClick.Add(page, &SampleWebView::Next);
  close.onClick.Add(page, &SampleWebView::CloseWebViewButton);
  close.onClick.Add(controller, &CanvasMainController::CloseWebView);
}

}  // namespace wyldra::scenes
