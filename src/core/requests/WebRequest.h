#pragma once

#include <string>

#include "platform/data/Json.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Routine.h"

namespace wyldra {

/// The bytes of a POST or PUT: a text as it is, or a record written as JSON.
struct RequestBody {
  RequestBody() {}
  RequestBody(std::string text) : bytes(std::move(text)) {}
  template <json::Record Record>
  RequestBody(const Record& record) : bytes(json::Write(record)) {}

  std::string bytes;
};

/// Builds a repository's requests with the standard headers, and keeps the access token fresh.
class WebRequest {
 public:
  /// A renewal is in flight, or was when its scene unloaded.
  static inline PerRun<bool> isDogingGetNewAccessToken;

  /// Each gives the request unsent, carrying the token of this moment.
  const HttpRequest& Get(std::string uri);
  const HttpRequest& Post(std::string uri, RequestBody postData);
  const HttpRequest& Put(std::string uri, RequestBody bodyData);
  /// Sets the standard headers on the request built last.
  void AddHeader();
  const HttpRequest& LastRequest() const { return last; }

  /// Repeats the device-id login when the token has expired and the device is not known to be offline. A
  /// login that fails or brings no token leaves the token held, which the requests of the next few seconds
  /// carry.
  static Routine CheckAndGetNewAccessToken();

 private:
  const HttpRequest& Build(const char* method, std::string uri, RequestBody body);

  HttpRequest last{"GET", ""};
};

}  // namespace wyldra
