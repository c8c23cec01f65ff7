#pragma once

#include <chrono>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/CurlTransport.h"

namespace wyldra::test {

/// The test player's network: the real one, but for the requests that a test has other plans for. A rule
/// applies to every URL that contains its `urlPart`; of several, the newest wins.
class ScriptedNetwork : public HttpTransport {
 public:
  static constexpr int kAlways = std::numeric_limits<int>::max();
  /// Gives the response, or nothing to let the request through to the server.
  using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

  void Script(std::string urlPart, Responder respond, int times = kAlways);
  void Answer(std::string urlPart, std::string body, int times = kAlways);
  /// With an HTTP error status, or with 0 as a transport error.
  void Fail(std::string urlPart, int status = 0, int times = kAlways);
  /// Lets the server act on those requests, then loses its replies as a transport error.
  void Lose(std::string urlPart, int times = kAlways);
  /// Keeps those requests in flight, unseen by the server, until `Restore`, or until the game gives up.
  void Hold(std::string urlPart);
  /// Lets those requests reach the server at once, but keeps each reply from the game until `Restore`, or
  /// until the game gives up: a reply that is still on its way. Only the first `times` of them are kept: the
  /// later ones overtake them.
  void Delay(std::string urlPart, int times = kAlways);
  /// Forgets every rule, and lets the held requests go on.
  void Restore();

  /// What the game has sent so far, oldest first.
  std::vector<HttpRequest> Sent(std::string_view urlPart = "") const;

  /// Sends the new requests one after another, so that every run meets the same server, and waits up to
  /// `patience` of real time for each.
  void Deliver(std::chrono::milliseconds patience);
  /// Asks the real server, past the rules and unrecorded.
  HttpResponse Fetch(HttpRequest request);

  void Start(HttpExchange& exchange) override;
  void Cancel(HttpExchange& exchange) override;
  bool Poll(std::chrono::milliseconds patience) override;

 private:
  struct Rule {
    std::string urlPart;
    Responder respond;
    int timesLeft;
  };
  struct Delaying {
    std::string urlPart;
    int timesLeft;
  };

  std::optional<HttpResponse> ScriptedResponse(const HttpRequest& request);
  void Carry(HttpExchange& exchange, std::chrono::milliseconds patience);

  CurlTransport wire;
  std::vector<Rule> rules;
  std::vector<std::string> heldUrlParts;
  std::vector<Delaying> delays;
  std::map<HttpExchange*, HttpResponse> lateResponses;
  std::list<HttpExchange*> unsent;
  std::vector<HttpRequest> sent;
};

}  // namespace wyldra::test
