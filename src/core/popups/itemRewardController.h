#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class Image;
class Text;

/// The reward row of the catch, battle and trap panels.
class itemRewardController : public Component {
 public:
  /// The row made last.
  static inline Ref<itemRewardController> Instance;

  /// Makes a row for the caller to fill.
  static itemRewardController& Create(const Template& row, GameObject& parent) {
    return *Instantiate(row, parent).GetInChildren<itemRewardController>();
  }

  Ref<Image> itemRewardIcon;
  Ref<Text> itemRewardAmountText;
  Ref<Image> iconPet;
  /// Shown on a row of pet experience.
  Ref<GameObject> imagePet;

  void Awake() override { Instance = this; }
};

}  // namespace wyldra
