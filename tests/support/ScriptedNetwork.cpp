/*
 * Stands between the game and the real transport. Start only records and queues an exchange;
 * Deliver then decides for each queued one, in order, whether it stays held, gets a scripted
 * response or goes over the wire, and whether its reply is kept back. An exchange that is neither
 * held nor delayed leaves the queue at once, and if its reply was not in time, a later Poll can
 * still bring it.
 */
#include "support/ScriptedNetwork.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace wyldra::test {
namespace {

using namespace std::chrono_literals;

constexpr int kStatusOk = 200;
constexpr auto kPollInterval = 20ms;
constexpr auto kFetchPatience = 30s;

bool Matches(const HttpRequest& request, std::string_view urlPart) {
  return request.url.find(urlPart) != std::string::npos;
}

}  // namespace

void ScriptedNetwork::Script(std::string urlPart, Responder respond, int times) {
  rules.push_back({std::move(urlPart), std::move(respond), times});
}

void ScriptedNetwork::Answer(std::string urlPart, std::string body, int times) {
  Script(
      std::move(urlPart),
      [body](const HttpRequest&) {
        return HttpResponse{kStatusOk, body};
      },
      times);
}

void ScriptedNetwork::Fail(std::string urlPart, int status, int times) {
  Script(
      std::move(urlPart),
      [status](const HttpRequest&) {
        return HttpResponse{status, "", "scripted failure"};
      },
      times);
}

void ScriptedNetwork::Lose(std::string urlPart, int times) {
  Script(
      std::move(urlPart),
      [this](const HttpRequest& request) {
        Fetch(request);
        return HttpResponse{0, "", "scripted loss of a reply"};
      },
      times);
}

void ScriptedNetwork::Hold(std::string urlPart) { heldUrlParts.push_back(std::move(urlPart)); }

void ScriptedNetwork::Delay(std::string urlPart, int times) { delays.push_back({std::move(urlPart), times}); }

void ScriptedNetwork::Restore() {
  rules.clear();
  heldUrlParts.clear();
  delays.clear();
}

std::vector<HttpRequest> ScriptedNetwork::Sent(std::string_view urlPart) const {
  std::vector<HttpRequest> found;
  std::ranges::copy_if(sent, std::back_inserter(found),
                       [&](const HttpRequest& request) { return Matches(request, urlPart); });
  return found;
}

void ScriptedNetwork::Deliver(std::chrono::milliseconds patience) {
  // Returning true takes the exchange off the queue; false keeps it for the next call.
  unsent.remove_if([&](HttpExchange* exchange) {
    const auto matches = [&](const std::string& urlPart) { return Matches(exchange->request, urlPart); };
    const auto delaying = [&](const Delaying& delay) { return matches(delay.urlPart); };
    if (const auto late = lateResponses.find(exchange); late != lateResponses.end()) {
      // A spent delay still counts here: with `times` at 1, the first reply stays back although
      // timesLeft is now 0, until Restore empties the list.
      if (std::ranges::any_of(delays, delaying)) return false;
      exchange->response = std::move(late->second);
      lateResponses.erase(late);
      return true;
    }
    if (std::ranges::any_of(heldUrlParts, matches)) return false;
    const auto delay = std::ranges::find_if(delays, [&](const Delaying& rule) {
      return rule.timesLeft > 0 && delaying(rule);
    });
    const bool delayed = delay != delays.end();
    if (delayed) --delay->timesLeft;
    exchange->response = ScriptedResponse(exchange->request);
    if (!exchange->response) Carry(*exchange, patience);
    if (!delayed) return true;
    // A delayed exchange must not stay on the wire, where a later poll could hand the game its
    // reply too early.
    if (!exchange->response) wire.Cancel(*exchange);
    lateResponses[exchange] =
        std::exchange(exchange->response, std::nullopt).value_or(HttpResponse{.error = "no reply"});
    return false;
  });
}

HttpResponse ScriptedNetwork::Fetch(HttpRequest request) {
  HttpExchange exchange{std::move(request)};
  Carry(exchange, kFetchPatience);
  if (!exchange.response) wire.Cancel(exchange);
  return exchange.response.value_or(HttpResponse{.error = "no reply"});
}

void ScriptedNetwork::Start(HttpExchange& exchange) {
  sent.push_back(exchange.request);
  unsent.push_back(&exchange);
}

void ScriptedNetwork::Cancel(HttpExchange& exchange) {
  lateResponses.erase(&exchange);
  // A queued exchange is not on the wire: it was not sent yet, or its reply already waits in
  // lateResponses. The wire is asked only about one that has left the queue.
  if (unsent.remove(&exchange) == 0) wire.Cancel(exchange);
}

bool ScriptedNetwork::Poll(std::chrono::milliseconds patience) { return wire.Poll(patience); }

std::optional<HttpResponse> ScriptedNetwork::ScriptedResponse(const HttpRequest& request) {
  for (Rule& rule : rules | std::views::reverse) {
    // A spent rule is passed over, so an older one for the same URL applies again.
    if (rule.timesLeft == 0 || !Matches(request, rule.urlPart)) continue;
    --rule.timesLeft;
    // The search ends here even when the responder gives nothing; the request then goes to the
    // server.
    return rule.respond(request);
  }
  return std::nullopt;
}

// Blocks in short polls until the reply or the deadline. When time runs out, the exchange is left
// on the wire without a response, and the caller decides whether to cancel it.
void ScriptedNetwork::Carry(HttpExchange& exchange, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  wire.Start(exchange);
  while (!exchange.response && std::chrono::steady_clock::now() < deadline) wire.Poll(kPollInterval);
}

}  // namespace wyldra::test
