/*
 * Opens a web page in a child object of `parent` and routes the page's callbacks to the log, and
 * some also to the status text. OpenView creates the view, sets it up and then loads `Url`, either
 * straight from the web or through LoadShippedPage, which first copies the page out of the assets.
 * The other buttons act on the same `view` and do nothing while there is none.
 */
#include "startup/SampleWebView.h"

#include <string_view>

#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/scene/Tween.h"
#include "platform/text/PercentEncoding.h"

namespace wyldra {
namespace {

constexpr char kViewName[] = "WebPage";
constexpr int kTextZoomPercent = 100;
constexpr float kStatusStartScale = 0.7f;
constexpr float kStatusPopSeconds = 0.35f;

// Percent-encodes just the bytes listed in `characters`, in one pass, so a "%" that it adds is not
// encoded again: "a b" with " " gives "a%20b".
std::string Escaped(std::string_view text, std::string_view characters) {
  std::string escaped;
  for (const char character : text) {
    const std::string piece(1, character);
    escaped += characters.find(character) == characters.npos ? piece : PercentEncode(piece);
  }
  return escaped;
}

void LogCall(const std::string& callback, const std::string& text) { Log::Info(callback + "[" + text + "]"); }

}  // namespace

void SampleWebView::OpenWebViewButton() {
  // A view whose object is already due for destruction counts as closed, so pressing again at once
  // opens a new page.
  view && !view->Object().IsDoomed() ? CloseWebViewButton() : OpenView();
}

void SampleWebView::CloseWebViewButton() {
  if (view) Destroy(view->Object());
}

void SampleWebView::Back() {
  if (view) view->GoBack();
}

void SampleWebView::Next() {
  if (view) view->GoForward();
}

void SampleWebView::OpenView() {
  const auto logged = [](const char* callback) {
    return [callback](const std::string& text) { LogCall(callback, text); };
  };
  const auto shown = [this](const char* callback) {
    return [this, callback](const std::string& text) {
      LogCall(callback, text);
      ShowStatus(text);
    };
  };
  const auto askForUserAgent = [this](const std::string& address) {
    LogCall("CallOnLoaded", address);
    view->RunScript(WebPage::kSendFunction + "('ua=' + navigator.userAgent)");
  };

  status->text.clear();
  view = parent->AddChild(kViewName).Add<WebView>();
  // The callbacks are in place before anything is loaded, so the first page's events reach them
  // too.
  view->Init({.onMessage = shown("CallFromJS"),
              .onError = shown("CallOnError"),
              .onHttpError = shown("CallOnHttpError"),
              .onLoaded = askForUserAgent,
              .onStarted = logged("CallOnStarted"),
              .onHooked = logged("CallOnHooked")});
  view->SetMargins(0, 0, 0, kBandPixels);
  view->SetTextZoom(kTextZoomPercent);
  view->SetVisibility(true);
  // The path of a shipped page must not begin with "http", or it is taken for a web address. In a
  // web address only spaces are encoded, which leaves its existing escapes, "?" and "#" working.
  Url.starts_with("http") ? view->LoadUrl(Escaped(Url, " ")) : LoadShippedPage();
}

void SampleWebView::LoadShippedPage() {
  std::filesystem::path file = Url;
  // ".html" must stay last: `file` keeps the last extension, and the address below is built from
  // it. If a copy fails, nothing is loaded.
  for (const char* extension : {".jpg", ".js", ".html"}) {
    file.replace_extension(extension);
    const std::optional<std::string> bytes = ReadFile(Device::AssetPath(file));
    if (!bytes || !WriteFile(Device::DataPath(file), *bytes)) {
      Log::Error("Cannot copy " + file.string());
      return;
    }
  }
  // The data folder's name is the user's choice, and may hold what an address would misread.
  view->LoadUrl("file://" + Escaped(std::filesystem::absolute(Device::DataPath(file)).string(), " %#?"));
}

void SampleWebView::ShowStatus(const std::string& message) {
  status->text = message;
  // Starting again from the small scale makes each message pop, even one that arrives during the
  // last one's animation.
  Tween::SetScale(status->Object(), kStatusStartScale);
  Tween::Scale(status->Object(), 1, kStatusPopSeconds, Ease::OutExpo);
}

}  // namespace wyldra
