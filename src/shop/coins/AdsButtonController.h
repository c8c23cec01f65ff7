#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class Button;

/// The coin shop's entry that shows an advert for a gift.
class AdsButtonController : public Component {
 public:
  Ref<Button> ads;

  void Start() override;
};

}  // namespace wyldra
