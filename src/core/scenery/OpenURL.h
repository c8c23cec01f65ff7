#pragma once

#include <string>

#include "platform/device/Device.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// Opens, for a button, the page that belongs to this kind of phone.
class OpenURL : public Component {
 public:
  std::string urlAndroi;
  std::string urlIOS;

  void ClickOpenURL() const {
    const std::string_view platform = Device::kPlatformName;
    if (platform == "Android") Device::OpenUrl(urlAndroi);
    if (platform == "iOS") Device::OpenUrl(urlIOS);
  }
};

}  // namespace wyldra
