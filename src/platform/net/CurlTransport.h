#pragma once

#include <cstddef>
#include <memory>

#include "platform/net/HttpTransport.h"

namespace wyldra {

/// The real network: http and https only, certificates verified, and each request sent once. A request that
/// cannot connect within the connect limit, whose reply stops coming for the stall limit, or whose connection
/// closes before its reply, fails as a transport error.
class CurlTransport : public HttpTransport {
 public:
  /// A longer reply is a transport error.
  static constexpr std::size_t kMaxReplyBytes = 8 << 20;

  explicit CurlTransport(HttpLimits limits = {});
  ~CurlTransport() override;

  void Start(HttpExchange& exchange) override;
  void Cancel(HttpExchange& exchange) override;
  bool Poll(std::chrono::milliseconds patience) override;

 private:
  struct State;
  HttpLimits limits;
  std::unique_ptr<State> state;
};

}  // namespace wyldra
