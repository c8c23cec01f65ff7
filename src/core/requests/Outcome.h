#pragma once

#include <optional>
#include <string>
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
  explicit RawOutcome(HttpResponse response, bool offlineTold = false)
      : response(std::move(response)), offlineTold(offlineTold) {}

  /// A transport error, or an HTTP status of 400 or more.
  bool Failed() const { return response.Failed(); }
  /// When it failed: logs `logLine` with the reason and shows `message` in the popup, if one is given; by
  /// default the words that fit the failure. Nothing is shown offline, which the token check has told.
  /// Returns Failed().
  bool ReportFailure(std::string_view logLine, const Ref<ClaimStatusPopup>& popup = {},
                     const char* message = nullptr) const;
  /// What to tell the player of a request that brought nothing to go on with: the network message when no
  /// reply came, the server error when it was an error status or could not be read.
  const char* FailureMessage() const { return response.IsTransportError() ? kNetworkError : kServerError; }
  /// Shows `message`, or the words that fit the failure, unless the phone was offline and the token check
  /// has told the player so already.
  void TellFailure(const Ref<ClaimStatusPopup>& popup, const char* message = nullptr) const;
  /// A refusal is told in the server's words; the popup shows the server error when there are none.
  static void TellRefusal(std::string_view logLine, const std::string& desc,
                          const Ref<ClaimStatusPopup>& popup);

  HttpResponse response;
  /// The request went offline after the token check had said that there is no connection.
  bool offlineTold = false;

 protected:
  void LogUnreadable() const;
  static void TellUnreadable(const Ref<ClaimStatusPopup>& popup);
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

  /// Reports a failure as ReportFailure does, and tells whether there is a reply to go on with. An unreadable
  /// reply is told in the popup as the server error.
  bool Check(std::string_view logLine, const Ref<ClaimStatusPopup>& popup = {},
             const char* message = nullptr) const {
    if (ReportFailure(logLine, popup, message)) return false;
    if (!reply) TellUnreadable(popup);
    return reply.has_value();
  }

  /// Whether the server took the request: a readable reply whose code is "OK". Otherwise tells the player as
  /// Check does, and a refusal in the server's words.
  bool Accepted(std::string_view logLine, const Ref<ClaimStatusPopup>& popup = {}) const {
    if (!Check(logLine, popup)) return false;
    if (reply->IsOk()) return true;
    TellRefusal(logLine, reply->desc, popup);
    return false;
  }

  explicit operator bool() const { return reply.has_value(); }
  const Reply& operator*() const { return reply.value(); }
  const Reply* operator->() const { return &reply.value(); }

 private:
  std::optional<Reply> reply;
};

}  // namespace wyldra
