/*
 * Passes requests to the current Runtime's HttpClient and builds picture loading on top of it.
 */
#include "platform/net/Http.h"

#include "platform/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Runtime.h"

namespace wyldra {

Task<HttpResponse> Http::Send(HttpRequest request) {
  return Runtime::Current().Get<HttpClient>().Send(std::move(request));
}

Task<TextureRef> Http::GetTexture(std::string url) {
  const HttpResponse response = co_await Send(HttpRequest("GET", url));
  std::optional<Picture> picture;
  // Failed() covers status 0 as well as 400 and up, so the body of an error page is not decoded.
  if (!response.Failed()) picture = Picture::Decode(response.text);
  if (!picture) {
    Log::Error("No picture from " + url + ": " + (response.Failed() ? response.error : "unreadable"));
    co_return nullptr;
  }
  co_return Texture::FromPicture(url, std::move(*picture));
}

}  // namespace wyldra
