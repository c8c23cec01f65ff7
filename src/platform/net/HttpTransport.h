#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

#include "platform/net/HttpRequest.h"

namespace wyldra {

/// A request and, once it has ended, its response.
struct HttpExchange {
  HttpRequest request;
  std::optional<HttpResponse> response;
  /// Bytes of the reply so far, counted by the transport as they come.
  std::size_t received = 0;
};

/// How long a request may wait for its reply. A run may provide others, as a test does.
struct HttpLimits {
  /// To reach the server.
  std::chrono::milliseconds connect{10'000};
  /// For the next byte of the reply, once connected.
  std::chrono::milliseconds stall{20'000};

  /// The longest that a request goes without a byte of its reply, whatever carries it.
  std::chrono::milliseconds Silence() const { return connect + stall; }
};

/// Carries requests: the network in the game, a script in tests. Called on the main thread only.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  /// The exchange stays where it is until it has its response or is cancelled.
  virtual void Start(HttpExchange& exchange) = 0;
  virtual void Cancel(HttpExchange& exchange) = 0;
  /// Moves the exchanges on and fills in the responses that have come, blocking for at most `patience`.
  /// False when waiting longer cannot bring a response.
  virtual bool Poll(std::chrono::milliseconds patience) = 0;
};

}  // namespace wyldra
