#pragma once

#include "platform/scene/Scenes.h"
#include "scenes/kit/Kit.h"
#include "startup/SampleWebView.h"

namespace wyldra::test {

/// A game of one scene, which holds only a closed SampleWebView and its status text.
inline void RegisterWebPageScene(Runtime&) {
  Scenes::Register("WebPageScene", [] {
    GameObject& canvas = kit::ScreenCanvas();
    SampleWebView& screen = canvas.Add<SampleWebView>();
    screen.Url = "web/how-to-play.html";
    screen.parent = canvas;
    screen.status = kit::Label(canvas, kit::BottomBand(SampleWebView::kBandPixels));
  });
}

}  // namespace wyldra::test
