#pragma once

#include "platform/device/Device.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// For trying out links that leave the game: put it on a button.
class TestOpenApp : public Component {
 public:
  void OpenUrl() { Device::OpenUrl("https://social.example/wyldra/videos/trailer"); }
};

}  // namespace wyldra
