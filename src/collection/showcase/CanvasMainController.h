#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Gives a player without pets advice in place of a pet's name, and shows and hides the web page.
class CanvasMainController : public Component {
 public:
  Ref<GameObject> adviceText, petNameText, rarityHeaderText, webview;

  void OpenWebviewPopup() { webview->SetActive(true); }
  void CloseWebView() { webview->SetActive(false); }

  void Update() override;
};

}  // namespace wyldra
