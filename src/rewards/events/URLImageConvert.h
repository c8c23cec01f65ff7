#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wyldra {

class Image;

class URLImageConvert : public Component {
 public:
  /// Fills the image with the picture at `url`. When there is none, the image stays as it is.
  Routine LoadImage(std::string url, Ref<Image> image);
};

}  // namespace wyldra
