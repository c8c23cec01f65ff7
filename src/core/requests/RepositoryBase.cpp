/*
 * Performs the one send routine behind the typed requests of a repository: token check, building,
 * sending, and wrapping the response for Read to parse.
 */
#include "core/requests/RepositoryBase.h"

#include "platform/data/Settings.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"

namespace wyldra {

namespace {

constexpr float kRetrySeconds = 10;

}  // namespace

std::string RepositoryBase::API_HOST() { return HOST_BASE() + "api"; }

std::string RepositoryBase::HOST_BASE() {
  const std::string& root = Settings::Current().serverRoot;
  // Ensures one slash at the end, which API_HOST relies on when it appends "api".
  return root.ends_with('/') ? root : root + "/";
}

Task<RawOutcome> RepositoryBase::Send(Verb verb, Query query, RequestBody body, TokenCheck check) {
  if (check == TokenCheck::Await) co_await WebRequest::CheckAndGetNewAccessToken();
  // The token check has told the player when there is no connection; a line that drops later has not.
  const bool offlineTold = check == TokenCheck::Await && !Input::IsInternetReachable();
  // webRequest is shared by this repository's requests. Nothing is awaited between filling it and
  // taking LastRequest, so an overlapping Send cannot replace it in between.
  if (verb == Verb::Get) webRequest.Get(query.Url());
  if (verb == Verb::Post) webRequest.Post(query.Url(), body);
  if (verb == Verb::Put) webRequest.Put(query.Url(), body);
  HttpResponse response = co_await Http::Send(webRequest.LastRequest());
  co_return RawOutcome(std::move(response), offlineTold);
}

Task<void> RepositoryBase::PauseBeforeRetry() {
  // Waits for the network first, so the ten seconds count from when the phone is online.
  co_await WaitUntil([] { return Input::IsInternetReachable(); });
  co_await WaitForSeconds(kRetrySeconds);
}

}  // namespace wyldra
