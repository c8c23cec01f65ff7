#pragma once

#include <string>

#include "core/requests/Outcome.h"
#include "core/requests/Query.h"
#include "core/requests/WebRequest.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// Base of every server feature. Its one request routine awaits the token check, sends with the standard
/// headers and reads the reply; PetStorageRepository shows how a repository uses it.
///
/// Await into a local of its own, and keep `?:`, braced records and lambdas out of that statement: g++ 12
/// miscompiles their temporaries (a lambda made there to send a Query ended in a bad free). A Query chain is
/// safe there.
class RepositoryBase : public Component {
 public:
  static constexpr int GAME_TYPE = 1;
  /// The server root with "/api", and with "/".
  static std::string API_HOST();
  static std::string HOST_BASE();

  WebRequest webRequest;

  /// The next reads asked for until they come follow a failure that the player has been told of: they tell
  /// nothing of their own, until one of them is answered.
  void KeepQuietUntilAnswered() { isToldFailing = true; }

 protected:
  enum class Verb { Get, Post, Put };
  enum class TokenCheck { Await, Skip };

  template <class Reply>
  Task<Outcome<Reply>> Get(Query query) {
    return Read<Reply>(Send(Verb::Get, std::move(query)));
  }
  template <class Reply>
  Task<Outcome<Reply>> Post(Query query, RequestBody body = RequestBody()) {
    return Read<Reply>(Send(Verb::Post, std::move(query), std::move(body)));
  }
  template <class Reply>
  Task<Outcome<Reply>> Put(Query query, RequestBody body = RequestBody()) {
    return Read<Reply>(Send(Verb::Put, std::move(query), std::move(body)));
  }
  /// For the request that obtains the first token.
  template <class Reply>
  Task<Outcome<Reply>> PostWithoutTokenCheck(Query query) {
    return Read<Reply>(Send(Verb::Post, std::move(query), RequestBody(), TokenCheck::Skip));
  }

  /// Before a request is sent again whose reply the screen cannot do without: until the phone is online, and
  /// then some seconds, so that a server in trouble is not pressed.
  static Task<void> PauseBeforeRetry();
  /// Asks until the server accepts, for a screen that cannot do without the reply: `ask` sends the request
  /// afresh at each try. The first failure is told in `tell`; the later tries, after PauseBeforeRetry, tell
  /// nothing, and neither do the other reads of this repository until one of them is answered.
  template <class Reply, class Ask>
  Task<Outcome<Reply>> UntilAccepted(Ask ask, const char* logLine, Ref<ClaimStatusPopup> tell) {
    while (true) {
      const Ref<ClaimStatusPopup> popup = isToldFailing ? Ref<ClaimStatusPopup>() : tell;
      Outcome<Reply> reply = co_await ask();
      if (reply.Accepted(logLine, popup)) {
        isToldFailing = false;
        co_return reply;
      }
      isToldFailing = true;
      co_await PauseBeforeRetry();
    }
  }
  template <class Reply>
  Task<Reply> GetUntilAccepted(Query query, const char* logLine, Ref<ClaimStatusPopup> tell) {
    const auto ask = [this, &query] { return Get<Reply>(query); };
    const Outcome<Reply> reply = co_await UntilAccepted<Reply>(ask, logLine, std::move(tell));
    co_return *reply;
  }

  /// The routine itself, for an endpoint whose reply is not read.
  Task<RawOutcome> Send(Verb verb, Query query, RequestBody body = RequestBody(),
                        TokenCheck check = TokenCheck::Await);

  /// A request asked for until it comes has failed, and the player has been told.
  bool isToldFailing = false;

 private:
  template <class Reply>
  static Task<Outcome<Reply>> Read(Task<RawOutcome> request) {
    RawOutcome raw = co_await std::move(request);
    co_return Outcome<Reply>(std::move(raw));
  }
};

}  // namespace wyldra
