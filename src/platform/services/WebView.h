#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/WebEngine.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"

namespace wyldra {

/// A web page inside the game's screen, which a finger taps and drags, and two fingers zoom. The page is
/// opaque, keeps its own colours, and sees the engine's user agent and the game's language. It ends with the
/// component.
class WebView : public Control {
 public:
  /// They run in the component's frame step. See WebEvent.
  struct Callbacks {
    std::function<void(const std::string&)> onMessage, onError, onHttpError, onLoaded, onStarted, onHooked;
  };

  /// Starts hidden. Where no page can be had, `onError` says why and the other operations do nothing.
  void Init(Callbacks pageCallbacks);
  /// In pixels from the edges of the parent's rectangle.
  void SetMargins(float left, float top, float right, float bottom);
  void SetTextZoom(int percent);
  void SetVisibility(bool value) { visible = value; }
  void LoadUrl(const std::string& url);
  void RunScript(const std::string& script);
  void GoBack();
  void GoForward();

  void Update() override;
  bool CatchesTouches() const override { return visible; }
  void OnTouchDown(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchUp() override { held = false; }
  void OnTap(Vec2 point) override;
  bool KeepsDrag(Vec2) const override { return true; }

 private:
  void Report(const WebEvent& event) const;
  /// From the screen to the page's pixels.
  Vec2 OnPage(Vec2 point) const;
  void Zoom();
  void Scroll();
  void Repaint();

  Callbacks callbacks;
  std::unique_ptr<WebPage> page;
  std::shared_ptr<Texture> texture;
  Ref<Image> image;
  bool visible = false;

  Vec2 touchStart{0}, finger{0};
  Vec2 draggedThisFrame{0};
  Vec2 scrollSpeed{0};
  bool held = false;
  bool dragging = false;
  /// The touch has become a pinch, which neither drags nor taps.
  bool pinched = false;
};

}  // namespace wyldra
