#include "core/requests/WebRequest.h"

#include "core/player/GamePlayerPrefs.h"
#include "core/replies/AccountReplies.h"
#include "core/requests/ChecksInternet.h"
#include "core/requests/Query.h"
#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"

namespace wyldra {

namespace {

/// How long a request gives another's renewal before it judges the token for itself.
constexpr float kRenewalWaitSeconds = 3;

const std::pair<const char*, const char*> kContentType{"Content-Type", "application/json"};
const std::pair<const char*, const char*> kPlatform{"Platform", Device::kPlatformName};
const std::pair<const char*, const char*> kVersion{"Version", Device::kApplicationVersion};

HttpRequest RenewalRequest() {
  HttpRequest request("POST", DeviceLoginQuery().Url());
  request.headers = {kContentType, kPlatform, kVersion};
  return request;
}

void StoreRenewal(const HttpResponse& response) {
  GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  if (response.Failed()) {
    Log::Error("CheckAndGetNewAccessToken error " + response.error);
    prefs.SaveAccessToken("");
  } else if (const auto reply = json::Read<AuthenticateCreatedUserGuest>(response.text)) {
    prefs.SaveAccessToken(reply->data.result.accessToken);
    prefs.SaveRefreshToken(reply->data.result.refreshToken);
  } else {
    Log::Error("CheckAndGetNewAccessToken: the reply is unreadable");
  }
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

  *isDogingGetNewAccessToken = true;
  const HttpResponse response = co_await Http::Send(RenewalRequest());
  StoreRenewal(response);
  *isDogingGetNewAccessToken = false;
}

}  // namespace wyldra
