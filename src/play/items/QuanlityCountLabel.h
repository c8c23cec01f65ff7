#pragma once

#include "platform/ui/Text.h"

namespace wyldra {

/// Shows and hides the count of the item in use.
class QuanlityCountLabel : public Component {
 public:
  static inline Ref<QuanlityCountLabel> instance;

  Ref<Text> quanlityTextUI;

  void ShowQuanlityFood() { quanlityTextUI->fontSize = kFontSize; }
  void HideQuanlityFood() { quanlityTextUI->fontSize = 0; }

  void Awake() override { instance = this; }
  void Start() override { HideQuanlityFood(); }

 private:
  static constexpr float kFontSize = 60;
};

}  // namespace wyldra
