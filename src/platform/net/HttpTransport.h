#pragma once

#include <chrono>
#include <optional>

#include "platform/net/HttpRequest.h"

namespace wyldra {

/// A request and, once it has ended, its response.
struct HttpExchange {
  HttpRequest request;
  std::optional<HttpResponse> response;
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
