#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/services/WebView.h"
#include "platform/ui/Text.h"

namespace wyldra {

/// Shows a web page over the scene, above a band that is left for its buttons and its status text.
class SampleWebView : public Component {
 public:
  static constexpr float kBandPixels = 150;

  /// A web address, or the path below the assets of an ".html" page with a ".jpg" and a ".js" beside it.
  std::string Url;
  /// The page's last message or error.
  Ref<Text> status;
  Ref<GameObject> parent;

  /// Closes the page if it is open.
  void OpenWebViewButton();
  void CloseWebViewButton();
  void Back();
  void Next();

 private:
  void OpenView();
  void LoadShippedPage();
  void ShowStatus(const std::string& message);

  Ref<WebView> view;
};

}  // namespace wyldra
