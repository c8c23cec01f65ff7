#include "core/requests/WebRequest.h"

#include "core/player/GamePlayerPrefs.h"
#include "core/replies/AccountReplies.h"
#include "core/requests/ChecksInternet.h"
#include "core/requests/Query.h"
#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "platform/scene/Time.h"

namespace wyldra {

namespace {

/// How long a request gives another's renewal before it judges the token for itself.
constexpr float kRenewalWaitSeconds = 3;
/// After a refused renewal, the requests of the next few seconds go on with the token held rather than each
/// asking again.
constexpr double kRetrySeconds = 4;

/// The game time before which no renewal is tried.
PerRun<double> renewalBarredUntil;

const std::pair<const char*, const char*> kContentType{"Content-Type", "application/json"};
const std::pair<const char*, const char*> kPlatform{"Platform", Device::kPlatformName};
const std::pair<const char*, const char*> kVersion{"Version", Device::kApplicationVersion};

HttpRequest RenewalRequest() {
  HttpRequest request("POST", DeviceLoginQuery().Url());
  request.headers = {kContentType, kPlatform, kVersion};
  return request;
}

enum class Renewal { Renewed, Refused, Unreadable };

/// Stores the tokens of a reply that has them. Otherwise the token held stays, in memory and in the store,
/// and still counts as expired.
Renewal StoreRenewal(const HttpResponse& response) {
  GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  if (response.Failed()) {
    Log::Error("CheckAndGetNewAccessToken error " + response.error);
    return Renewal::Refused;
  }
  const auto reply = json::Read<AuthenticateCreatedUserGuest>(response.text);
  if (!reply) {
    Log::Error("CheckAndGetNewAccessToken: the reply is unreadable");
    return Renewal::Unreadable;
  }
  if (reply->data.result.accessToken.empty()) {
    Log::Error("CheckAndGetNewAccessToken error: the reply holds no access token");
    return Renewal::Refused;
  }
  prefs.SaveAccessToken(reply->data.result.accessToken);
  prefs.SaveRefreshToken(reply->data.result.refreshToken);
  return Renewal::Renewed;
}

}  // namespace

const HttpRequest& WebRequest::Get(std::string uri) { return Build("GET", std::move(uri), {}); }

const HttpRequest& WebRequest::Post(std::string uri, RequestBody postData) {
  return Build("POST", std::move(uri), std::move(postData));
}

const HttpRequest& WebRequest::Put(std::string uri, RequestBody bodyData) {
  return Build("PUT", std::move(uri), std::move(bodyData));
}

const HttpRequest& WebRequest::Build(const char* method, std::string uri, RequestBody body) {
  last = HttpRequest(method, std::move(uri), std::move(body.bytes));
  AddHeader();
  return last;
}

void WebRequest::AddHeader() {
  last.headers = {kContentType,
                  {"Authorization", "Bearer " + GamePlayerPrefs::getInstant().GetAccessToken()},
                  kPlatform,
                  kVersion,
                  {"DeviceId", Device::UniqueIdentifier()}};
}

Routine WebRequest::CheckAndGetNewAccessToken() {
  if (ChecksInternet::instance && !ChecksInternet::instance->CheckInternetConnection()) co_return;
  if (*isDogingGetNewAccessToken) co_await WaitForSeconds(kRenewalWaitSeconds);
  if (!GamePlayerPrefs::getInstant().IsAccessTokenExpired()) co_return;
  if (!Time::HasReached(*renewalBarredUntil)) co_return;

  *isDogingGetNewAccessToken = true;
  const HttpResponse response = co_await Http::Send(RenewalRequest());
  if (StoreRenewal(response) == Renewal::Refused) *renewalBarredUntil = Time::Now() + kRetrySeconds;
  *isDogingGetNewAccessToken = false;
}

}  // namespace wyldra
