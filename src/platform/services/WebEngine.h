#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Picture.h"

namespace wyldra {

/// Something that happened in a page. The text is the page's message, a description or an address.
struct WebEvent {
  /// `Hooked` is a link that no page can show, such as "mailto:". It is not followed.
  enum class Kind { Message, Error, HttpError, Loaded, Started, Hooked };

  Kind kind;
  std::string text;
};

/// One browser tab without a window. Lengths are screen pixels, from the page's top left corner.
class WebPage {
 public:
  /// What a page's script calls with a text to raise `WebEvent::Kind::Message`.
  static inline const std::string kSendFunction = "sendToGame";

  virtual ~WebPage() = default;

  virtual void Resize(int width, int height) = 0;
  virtual void SetTextZoom(int percent) = 0;
  virtual void Load(const std::string& url) = 0;
  virtual void RunScript(const std::string& script) = 0;
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;
  virtual void Tap(Vec2 point) = 0;
  /// Positive is further right and further down the page.
  virtual void ScrollBy(Vec2 distance) = 0;
  /// Magnifies the page `factor` times more, within its limits, keeping the page's point at `around` where it
  /// is. The page is as wide as the view at first, and that is as far out as it goes.
  virtual void ZoomBy(float factor, Vec2 around) = 0;

  /// Lets the page work, without waiting for it, and gives what has happened since the last call.
  virtual std::vector<WebEvent> Poll() = 0;
  /// Whether the page looks different from when it was last painted.
  virtual bool NeedsPainting() const = 0;
  virtual void Paint(Picture& picture) = 0;
};

/// The browser engine behind WebView.
class WebEngine {
 public:
  virtual ~WebEngine() = default;

  /// An empty page that prefers that language ("en", "fr", ...). Throws std::runtime_error with the reason.
  virtual std::unique_ptr<WebPage> Open(const std::string& language) = 0;
};

}  // namespace wyldra
