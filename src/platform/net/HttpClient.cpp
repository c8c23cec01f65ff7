#include "platform/net/HttpClient.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/net/CurlTransport.h"
#include "platform/scene/Time.h"

namespace wyldra {

namespace {

namespace chrono = std::chrono;

/// A request sent just before a scene change should still reach the server, though nobody awaits its reply.
constexpr double kAbandonedGraceSeconds = 2;

}  // namespace

/// Shared by the client and the awaiting routine; when only the client holds it, the routine has died.
struct HttpClient::Call {
  HttpExchange exchange;
  double sentAt = 0;
  bool started = false;
  bool resumable = false;

  bool IsOnItsWay() const { return started && !exchange.response; }
};

HttpClient::HttpClient() : HttpClient(std::make_shared<CurlTransport>()) {}

HttpClient::HttpClient(std::shared_ptr<HttpTransport> transport) : transport(std::move(transport)) {}

HttpClient::~HttpClient() {
  for (const auto& call : calls) {
    if (call->IsOnItsWay()) transport->Cancel(call->exchange);
  }
}

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
  const auto call = std::make_shared<Call>(HttpExchange{std::move(request)}, Time::Now());
  calls.push_back(call);
  if (!Input::IsInternetReachable()) FailOffline(*call);
  co_await WaitUntil([this, awaited = call.get()] { return IsNextToResume(*awaited); });
  calls.remove(call);
  co_return std::move(*call->exchange.response);
}

void HttpClient::WaitForRequests(chrono::milliseconds limit) {
  for (const auto& call : calls) {
    if (call->started) continue;
    Start(*call);
    const auto deadline = chrono::steady_clock::now() + limit;
    while (call->IsOnItsWay()) {
      const auto left = chrono::ceil<chrono::milliseconds>(deadline - chrono::steady_clock::now());
      if (left.count() <= 0 || !transport->Poll(left)) break;
    }
  }
}

void HttpClient::BeginFrame() {
  if (calls.empty()) return;
  for (const auto& call : calls) {
    if (!Input::IsInternetReachable() && !call->exchange.response) FailOffline(*call);
    if (!call->started) Start(*call);
  }
  transport->Poll(chrono::milliseconds(0));
  for (const auto& call : calls) call->resumable = call->exchange.response.has_value();

  calls.remove_if([this](const std::shared_ptr<Call>& call) {
    if (call.use_count() > 1) return false;
    if (call->resumable) return true;
    if (!Time::HasReached(call->sentAt + kAbandonedGraceSeconds)) return false;
    transport->Cancel(call->exchange);
    return true;
  });
}

void HttpClient::Start(Call& call) {
  call.started = true;
  transport->Start(call.exchange);
}

void HttpClient::FailOffline(Call& call) {
  if (call.IsOnItsWay()) transport->Cancel(call.exchange);
  call.started = true;
  call.exchange.response = {.error = "The device is offline"};
}

bool HttpClient::IsNextToResume(const Call& call) const {
  const auto next = std::ranges::find_if(calls, [](const auto& other) { return other->resumable; });
  return next != calls.end() && next->get() == &call;
}

}  // namespace wyldra
