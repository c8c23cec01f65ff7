#pragma once

#include <string>
#include <utility>
#include <vector>

namespace wyldra {

/// What to send; Http::Send sends it.
struct HttpRequest {
  // Not an aggregate on purpose: g++ 12 destroys aggregate temporaries twice inside a co_await expression.
  HttpRequest(std::string method, std::string url, std::string body = "")
      : method(std::move(method)), url(std::move(url)), body(std::move(body)) {}

  std::string method;
  std::string url;
  std::string body;
  /// Sent in this order, with nothing added but what HTTP itself needs.
  std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpResponse {
  static constexpr int kFirstErrorStatus = 400;

  bool IsTransportError() const { return status == 0; }
  bool IsHttpError() const { return status >= kFirstErrorStatus; }
  bool Failed() const { return IsTransportError() || IsHttpError(); }

  int status = 0;  ///< 0 when no whole reply came.
  std::string text;
  std::string error;  ///< Why it failed, for the log.
};

}  // namespace wyldra
