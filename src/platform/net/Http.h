#pragma once

#include <string>

#include "platform/graphics/Texture.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/Routine.h"

namespace wyldra {

/// The asynchronous HTTP client. A routine awaits a request and goes on, on the main thread, in the frame in
/// which it ends. If the routine dies first, the reply is dropped.
class Http {
 public:
  /// Fails as a transport error while the phone is offline.
  static Task<HttpResponse> Send(HttpRequest request);

  /// A plain GET of a PNG or JPEG picture. Null, with an error line in the log, when it fails or is no
  /// picture.
  static Task<TextureRef> GetTexture(std::string url);
};

}  // namespace wyldra
