#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/http/HttpMessage.h"

namespace wyldra::server {

/// Serves HTTP from construction to destruction. Each connection has a thread of its own, so an idle
/// kept-alive connection never makes another wait; the handler is called on those threads. The requests on
/// one connection are answered one at a time, in the order that they came.
class HttpListener {
 public:
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  /// Port 0 takes a free one. Throws std::runtime_error when the address cannot be had.
  HttpListener(const std::string& host, int port, Handler handler);
  ~HttpListener();

  int Port() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace wyldra::server
