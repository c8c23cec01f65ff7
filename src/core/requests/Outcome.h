#pragma once

#include <optional>
#include <string_view>

#include "core/Texts.h"
#include "platform/data/Json.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/Ref.h"

namespace wyldra {

class ClaimStatusPopup;

/// How a request ended, its reply aside.
class RawOutcome {
 public:
  explicit RawOutcome(HttpResponse response) : response(std::move(response)) {}

  /// A transport error, or an HTTP status of 400 or more.
  bool Failed() const { return response.Failed(); }
  /// When it failed: logs `logLine` with the reason and shows `message` in the popup, if one is given.
  /// Returns Failed().
  bool ReportFailure(std::string_view logLine, const Ref<ClaimStatusPopup>& popup = {},
                     const char* message = kNetworkError) const;
  /// What to tell the player of a request that brought nothing to go on with: the network message when no
  /// reply came, the server error when it was an error status or could not be read.
  const char* FailureMessage() const { return response.IsTransportError() ? kNetworkError : kServerError; }

  HttpResponse response;

 protected:
  void LogUnreadable() const;
};

/// One of three: the request failed, its reply was unreadable, or there is a reply, which `*` and `->` reach.
template <class Reply>
class Outcome : public RawOutcome {
 public:
  explicit Outcome(RawOutcome raw) : RawOutcome(std::move(raw)) {
    if (Failed()) return;
    reply = json::Read<Reply>(response.text);
    if (!reply) LogUnreadable();
  }

  /// Reports a failure as ReportFailure does, and tells whether there is a reply to go on with. The player is
  /// not told of an unreadable one.
  bool Check(std::string_view logLine, const Ref<ClaimStatusPopup>& popup = {},
             const char* message = kNetworkError) const {
    return !ReportFailure(logLine, popup, message) && reply;
  }

  explicit operator bool() const { return reply.has_value(); }
  const Reply& operator*() const { return reply.value(); }
  const Reply* operator->() const { return &reply.value(); }

 private:
  std::optional<Reply> reply;
};

}  // namespace wyldra
