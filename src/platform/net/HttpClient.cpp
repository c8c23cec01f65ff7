#include "platform/net/HttpClient.h"

#include <algorithm>
#include <utility>

#include "platform/input/Input.h"
#include "platform/net/CurlTransport.h"
#include "platform/scene/Runtime.h"

namespace wyldra {

namespace {

/// A request sent just before a scene change should still reach the server, though nobody awaits its reply.
constexpr double kAbandonedGraceSeconds = 2;

HttpLimits LimitsOf(const Runtime& runtime) {
  const HttpLimits* provided = runtime.Find<HttpLimits>();
  return provided ? *provided : HttpLimits();
}

HttpTransport& TransportOf(Runtime& runtime, const HttpLimits& limits) {
  HttpTransport* provided = runtime.Find<HttpTransport>();
  return provided ? *provided : runtime.Provide<CurlTransport>(limits);
}

HttpResponse Offline() { return {.error = "The device is offline"}; }

HttpResponse Unanswered(std::chrono::milliseconds silence) {
  return {.error = "No reply for " + std::to_string(silence.count()) + " ms"};
}

}  // namespace

/// Shared by the client and the awaiting routine; when only the client holds it, the routine has died.
struct HttpClient::Call {
  HttpExchange exchange;
  double sentAt = 0;
  bool resumable = false;
  /// Of the phone's own time, since the last byte of the reply or since it was sent.
  double silentSeconds = 0;
  std::size_t heard = 0;
};

HttpClient::HttpClient()
    : limits(LimitsOf(Runtime::Current())), transport(TransportOf(Runtime::Current(), limits)) {}

HttpClient::~HttpClient() {
  for (const auto& call : calls) {
    if (!call->exchange.response) transport.Cancel(call->exchange);
  }
}

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
  const auto call = std::make_shared<Call>(HttpExchange{std::move(request)}, Time::Now());
  calls.push_back(call);
  if (Input::IsInternetReachable()) {
    transport.Start(call->exchange);
  } else {
    call->exchange.response = Offline();
  }
  co_await WaitUntil([this, awaited = call.get()] { return IsNextToResume(*awaited); });
  calls.remove(call);
  co_return std::move(*call->exchange.response);
}

void HttpClient::BeginFrame() {
  if (calls.empty()) return;
  for (const auto& call : calls) {
    if (Input::IsInternetReachable() || call->exchange.response) continue;
    transport.Cancel(call->exchange);
    call->exchange.response = Offline();
  }
  transport.Poll(std::chrono::milliseconds(0));
  EndSilentCalls();
  for (const auto& call : calls) call->resumable = call->exchange.response.has_value();

  calls.remove_if([this](const std::shared_ptr<Call>& call) {
    if (call.use_count() > 1) return false;
    if (call->resumable) return true;
    if (!Time::HasReached(call->sentAt + kAbandonedGraceSeconds)) return false;
    transport.Cancel(call->exchange);
    return true;
  });
}

void HttpClient::EndSilentCalls() {
  // The phone's time, which runs on behind a full-screen advert, while the game's stands still.
  const double seconds = Runtime::Current().time.realDelta;
  const double limit = std::chrono::duration<double>(limits.Silence()).count();
  for (const auto& call : calls) {
    if (call->exchange.response) continue;
    if (std::exchange(call->heard, call->exchange.received) != call->exchange.received) {
      call->silentSeconds = 0;
    } else if ((call->silentSeconds += seconds) >= limit) {
      transport.Cancel(call->exchange);
      call->exchange.response = Unanswered(limits.Silence());
    }
  }
}

bool HttpClient::IsNextToResume(const Call& call) const {
  const auto next = std::ranges::find_if(calls, [](const auto& other) { return other->resumable; });
  return next != calls.end() && next->get() == &call;
}

}  // namespace wyldra
