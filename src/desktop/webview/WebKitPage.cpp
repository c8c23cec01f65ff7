/*
 * Runs a web page in an offscreen GTK window and turns it into events and pixels for the game.
 * WebKit's signals arrive only while the GLib main loop is turned, which Poll does: the static
 * callbacks append to events or set flags, and Poll then hands the events over. Taps are made up
 * as GDK events, while scrolling goes in as a script. Lengths from the game are screen pixels, and
 * are divided by the base scale and the current zoom to get CSS pixels.
 */
#include "desktop/webview/WebKitPage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace wyldra::desktop {
namespace {

using Kind = WebEvent::Kind;

// Makes the screen 360 CSS pixels wide, as a phone's is.
constexpr float kPixelsPerCssPixel = 3;
constexpr float kMostZoom = 3;
// The game's own scripts run apart from the page's, so that no name of theirs meets one of the page's.
constexpr char kGameWorld[] = "game";
constexpr int kUsualFontCssPixels = 16;
constexpr unsigned kFirstHttpErrorStatus = 400;
// So that a busy page cannot hold up the game's frame.
constexpr int kMostTasksPerPoll = 50;
// An address that starts with none of these is not opened as a page, but reported to the game as
// Hooked.
constexpr std::array<std::string_view, 6> kPageSchemes{
    "http:", "https:", "file:", "about:", "data:", "blob:"};

void RunPendingTasks() {
  for (int task = 0; task < kMostTasksPerPoll; ++task) {
    // With false the call does not wait for work, and it returns false once nothing is ready.
    if (!g_main_context_iteration(nullptr, false)) return;
  }
}

bool IsPageAddress(std::string_view url) {
  return std::ranges::any_of(kPageSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); });
}

}  // namespace

WebKitPage::WebKitPage(const std::string& language, bool sandboxed)
    : window(gtk_offscreen_window_new(), gtk_widget_destroy) {
  g_autoptr(WebKitWebContext) context = webkit_web_context_new_ephemeral();
  // This has to be settled before the context starts a web process, so it comes ahead of the view.
  webkit_web_context_set_sandbox_enabled(context, sandboxed);
  const char* const languages[] = {language.c_str(), nullptr};
  webkit_web_context_set_preferred_languages(context, languages);

  view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
  webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  webkit_web_view_set_zoom_level(view, kPixelsPerCssPixel);
  OpenMessageChannel();
  // The swapped form passes this as the first argument, which is how the static callbacks get
  // their self.
  g_signal_connect_swapped(view, "load-changed", G_CALLBACK(OnLoadChanged), this);
  g_signal_connect_swapped(view, "load-failed", G_CALLBACK(OnLoadFailed), this);
  g_signal_connect_swapped(view, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
  g_signal_connect_swapped(view, "web-process-terminated", G_CALLBACK(OnProcessEnded), this);
  g_signal_connect_swapped(window.get(), "damage-event", G_CALLBACK(OnDamage), this);

  gtk_container_add(GTK_CONTAINER(window.get()), GTK_WIDGET(view));
}

WebKitPage::~WebKitPage() {
  // Handlers go first, because ending the web process and destroying the widgets can emit signals,
  // which would then reach an object that is being torn down.
  g_signal_handlers_disconnect_by_data(webkit_web_view_get_user_content_manager(view), this);
  g_signal_handlers_disconnect_by_data(view, this);
  g_signal_handlers_disconnect_by_data(window.get(), this);
  // Nothing runs WebKit's tasks once the page is gone, so it could not wind the process down by itself.
  webkit_web_view_terminate_web_process(view);
  gtk_widget_destroy(GTK_WIDGET(view));
  // Gives the clean-up that the destruction has queued a chance to run, up to the usual limit of
  // tasks.
  RunPendingTasks();
}

void WebKitPage::OpenMessageChannel() {
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view);
  // The signal is connected before the handler is registered, so that no message can slip in
  // between. The name game must be the same in the signal, the registration and the script.
  g_signal_connect_swapped(content, "script-message-received::game", G_CALLBACK(OnMessage), this);
  webkit_user_content_manager_register_script_message_handler(content, "game");
  const std::string source =
      "window." + kSendFunction + " = text => { webkit.messageHandlers.game.postMessage(String(text)); };";
  // Injected at document start, the function exists before the page's own scripts run. It is added
  // to the top frame only, so embedded frames do not get it.
  g_autoptr(WebKitUserScript) script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
}

void WebKitPage::Resize(int width, int height) {
  gtk_widget_set_size_request(GTK_WIDGET(view), width, height);
  gtk_widget_show_all(window.get());
  // As a phone's pinch does, zooming magnifies the page as it is laid out, and does not narrow it.
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view);
  // Each resize replaces the rule, as old sheets would otherwise pile up and a former, larger
  // min-width would still hold. For a width of 1080 the new rule says 1080 / 3 = 360px.
  webkit_user_content_manager_remove_all_style_sheets(content);
  const std::string rule =
      "html { min-width: " + std::to_string(std::lround(width / kPixelsPerCssPixel)) + "px }";
  g_autoptr(WebKitUserStyleSheet) sheet = webkit_user_style_sheet_new(
      rule.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
  webkit_user_content_manager_add_style_sheet(content, sheet);
}

void WebKitPage::SetTextZoom(int percent) {
  // The division is in whole numbers: 150 percent gives 24, and 115 percent gives 18 rather than
  // 18.4.
  webkit_settings_set_default_font_size(webkit_web_view_get_settings(view),
                                        kUsualFontCssPixels * percent / 100);
}

void WebKitPage::Load(const std::string& url) { webkit_web_view_load_uri(view, url.c_str()); }

void WebKitPage::RunScript(const std::string& script) {
  // The null world is the page's own, so the script sees the page's variables. No callback is
  // passed, so neither a result nor a script error comes back.
  webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void WebKitPage::RunOwnScript(const std::string& script) {
  webkit_web_view_evaluate_javascript(view, script.c_str(), -1, kGameWorld, nullptr, nullptr, nullptr,
                                      nullptr);
}

void WebKitPage::GoBack() { webkit_web_view_go_back(view); }

void WebKitPage::GoForward() { webkit_web_view_go_forward(view); }

void WebKitPage::Tap(Vec2 point) {
  SendButton(GDK_BUTTON_PRESS, point);
  SendButton(GDK_BUTTON_RELEASE, point);
}

void WebKitPage::SendButton(GdkEventType type, Vec2 point) {
  GdkWindow* target = gtk_widget_get_window(GTK_WIDGET(view));
  // The view has no GDK window until it is realized, which Resize brings about by showing the
  // window. A tap before that is dropped.
  if (!target) return;
  g_autoptr(GdkEvent) event = gdk_event_new(type);
  // Freeing the event releases its window, so the event needs a reference of its own.
  event->button.window = GDK_WINDOW(g_object_ref(target));
  event->button.time = g_get_monotonic_time() / G_TIME_SPAN_MILLISECOND;
  event->button.x = point.x;
  event->button.y = point.y;
  event->button.button = GDK_BUTTON_PRIMARY;
  gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
  gtk_widget_event(GTK_WIDGET(view), event);
}

void WebKitPage::ScrollBy(Vec2 distance) {
  // The part below one CSS pixel is carried over, so slow drags are not lost. At zoom 1, a move of
  // 10 gives 3.33: 3 is scrolled and 0.33 kept, and another 10 makes 3.67. The conversion cuts
  // towards zero, so this works the same for negative moves.
  unscrolled += distance / (kPixelsPerCssPixel * zoom);
  const glm::ivec2 whole = unscrolled;
  unscrolled -= Vec2(whole);
  RunScript("scrollBy(" + std::to_string(whole.x) + ", " + std::to_string(whole.y) + ")");
}

void WebKitPage::ZoomBy(float factor, Vec2 around) {
  // The zoom stays between 1 and 3: from 2, a factor of 2 gives 3, not 4. At a limit nothing
  // changes, and the early return spares the page the scripts.
  const float before = std::exchange(zoom, std::clamp(zoom * factor, 1.f, kMostZoom));
  if (zoom == before) return;
  // The page runs elsewhere, but takes these in turn: where the point falls on the element under it, then the
  // new zoom, then a scroll that brings that place of the element back to the point.
  const auto cssPoint = [&](float scale) {
    const Vec2 point = around / (kPixelsPerCssPixel * scale);
    return std::to_string(point.x) + ", " + std::to_string(point.y);
  };
  // The place is kept as a share of the element's size. With zoom 1 and a point at x = 540, the
  // CSS x is 180; in an element with left 100 and width 200 that is 0.4. At zoom 2 the point is at
  // CSS x 90, so if the element is still laid out the same, the second script scrolls by 100 + 0.4
  // * 200 - 90 = 90. The anchor is null where no element lies, and the scroll is then skipped.
  RunOwnScript("{ const [x, y] = [" + cssPoint(before) +
               "]; const e = document.elementFromPoint(x, y);"
               " const r = e && e.getBoundingClientRect();"
               " window.zoomAnchor = r && { e, x: (x - r.left) / r.width, y: (y - r.top) / r.height }; }");
  webkit_web_view_set_zoom_level(view, kPixelsPerCssPixel * zoom);
  RunOwnScript("{ const a = window.zoomAnchor; if (a && a.e.isConnected) { const [x, y] = [" +
               cssPoint(zoom) +
               "]; const r = a.e.getBoundingClientRect();"
               " scrollBy(r.left + a.x * r.width - x, r.top + a.y * r.height - y); } }");
  unscrolled = Vec2(0);
}

std::vector<WebEvent> WebKitPage::Poll() {
  // Callbacks run inside this call, so the events they add are in the list taken below.
  RunPendingTasks();
  return std::exchange(events, {});
}

void WebKitPage::Paint(Picture& picture) {
  cairo_surface_t* painted = gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(window.get()));
  // Returning before damaged is cleared leaves the page marked, so a later Paint can still catch
  // up.
  if (!painted) return;
  damaged = false;
  // The surface draws straight into the picture's own memory, so the picture must not be resized
  // while it exists.
  cairo_surface_t* target = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_RGB24, picture.width,
      picture.height, picture.width * sizeof(Pixel));
  cairo_t* painter = cairo_create(target);
  // SOURCE replaces what the picture held, where the default operator would blend over it.
  cairo_set_operator(painter, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(painter, painted, 0, 0);
  cairo_paint(painter);
  cairo_destroy(painter);
  // Destroying the surface completes its drawing, which must be done before the loop reads the
  // pixels directly.
  cairo_surface_destroy(target);
  // Cairo's bytes are blue, green, red and one unused.
  for (Pixel& pixel : picture.pixels) pixel = {pixel.b, pixel.g, pixel.r, UINT8_MAX};
}

void WebKitPage::OnMessage(WebKitPage* self, WebKitJavascriptResult* message) {
  g_autofree char* text = jsc_value_to_string(webkit_javascript_result_get_js_value(message));
  if (text) self->events.push_back({Kind::Message, text});
}

void WebKitPage::OnLoadChanged(WebKitPage* self, WebKitLoadEvent stage) {
  const char* uri = webkit_web_view_get_uri(self->view);
  const std::string address = uri ? uri : "";
  if (stage == WEBKIT_LOAD_STARTED) {
    self->loadFailed = false;
    self->events.push_back({Kind::Started, address});
  }
  // This is never reset, so during a later load the page can still be painted.
  if (stage == WEBKIT_LOAD_COMMITTED) self->hasContent = true;
  // A failed load "finishes" too, and whatever answers Loaded would hide the error.
  if (stage == WEBKIT_LOAD_FINISHED && !self->loadFailed) self->events.push_back({Kind::Loaded, address});
}

gboolean WebKitPage::OnLoadFailed(WebKitPage* self, WebKitLoadEvent, const char*, GError* error) {
  self->loadFailed = true;
  // Leaving a page that is still loading is no error.
  if (!g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED))
    self->events.push_back({Kind::Error, error->message});
  // True tells WebKit that the failure is handled, so it does not show its own error page.
  return true;
}

gboolean WebKitPage::OnDecidePolicy(WebKitPage* self, WebKitPolicyDecision* decision) {
  if (WEBKIT_IS_RESPONSE_POLICY_DECISION(decision)) {
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    const unsigned status =
        webkit_uri_response_get_status_code(webkit_response_policy_decision_get_response(response));
    // Only the page itself counts: a missing image with status 404 is not reported. For a page
    // with 404, loadFailed also holds back the Loaded event, though a body of a supported type is
    // still displayed.
    if (status >= kFirstHttpErrorStatus &&
        webkit_response_policy_decision_is_main_frame_main_resource(response)) {
      self->loadFailed = true;
      self->events.push_back({Kind::HttpError, std::to_string(status)});
    }
    // Left alone, WebKit would save an attachment into the user's downloads.
    webkit_response_policy_decision_is_mime_type_supported(response)
        ? webkit_policy_decision_use(decision)
        : webkit_policy_decision_ignore(decision);
    return true;
  }
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const std::string address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // False leaves the decision to WebKit, which goes on with the navigation.
  if (IsPageAddress(address)) return false;
  self->events.push_back({Kind::Hooked, address});
  webkit_policy_decision_ignore(decision);
  return true;
}

void WebKitPage::OnProcessEnded(WebKitPage* self) {
  self->events.push_back({Kind::Error, "The page stopped working"});
}

gboolean WebKitPage::OnDamage(WebKitPage* self) {
  self->damaged = true;
  // False lets the event go on to other handlers. The pixels are not copied here but in Paint.
  return false;
}

}  // namespace wyldra::desktop
