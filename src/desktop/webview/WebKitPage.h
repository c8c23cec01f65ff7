#pragma once

#include <webkit2/webkit2.h>

#include "platform/services/WebEngine.h"

namespace wyldra::desktop {

/// A WebKitGTK view in an offscreen window. It keeps no cookies or cache, and its processes end with it.
class WebKitPage : public WebPage {
 public:
  WebKitPage(const std::string& language, bool sandboxed);
  ~WebKitPage() override;
  WebKitPage(const WebKitPage&) = delete;
  WebKitPage& operator=(const WebKitPage&) = delete;

  void Resize(int width, int height) override;
  void SetTextZoom(int percent) override;
  void Load(const std::string& url) override;
  void RunScript(const std::string& script) override;
  void GoBack() override;
  void GoForward() override;
  void Tap(Vec2 point) override;
  void ScrollBy(Vec2 distance) override;
  void ZoomBy(float factor, Vec2 around) override;

  std::vector<WebEvent> Poll() override;
  bool NeedsPainting() const override { return damaged && hasContent; }
  void Paint(Picture& picture) override;

 private:
  void OpenMessageChannel();
  void RunOwnScript(const std::string& script);
  void SendButton(GdkEventType type, Vec2 point);

  static void OnMessage(WebKitPage* self, WebKitJavascriptResult* message);
  static void OnLoadChanged(WebKitPage* self, WebKitLoadEvent stage);
  static gboolean OnLoadFailed(WebKitPage* self, WebKitLoadEvent, const char* url, GError* error);
  static gboolean OnDecidePolicy(WebKitPage* self, WebKitPolicyDecision* decision);
  static void OnProcessEnded(WebKitPage* self);
  static gboolean OnDamage(WebKitPage* self);

  const std::unique_ptr<GtkWidget, decltype(&gtk_widget_destroy)> window;
  WebKitWebView* view = nullptr;  // The window owns it.
  std::vector<WebEvent> events;
  Vec2 unscrolled{0};  // In CSS pixels, of which a page scrolls only whole ones.
  float zoom = 1;
  bool loadFailed = false;
  bool hasContent = false;
  bool damaged = false;
};

}  // namespace wyldra::desktop
