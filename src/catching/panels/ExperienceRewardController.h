#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class Text;

/// The experience row of the catch reward.
class ExperienceRewardController : public Component {
 public:
  static inline Ref<ExperienceRewardController> Instance;

  Ref<Text> ExpAmountText;

  void Awake() override { Instance = this; }
};

}  // namespace wyldra
