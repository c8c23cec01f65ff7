#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wyldra {

class Text;

/// The food or toy chosen last, on "GameManager". Every value is the text that its picker row showed.
class ItemUsing : public Component {
 public:
  static inline Ref<ItemUsing> instance;

  /// The player's own copy, and the kind of item; only toys set the kind.
  std::string id, itemId;
  std::string name;
  /// How many are left.
  std::string quanlity;
  std::string power, speed, hieght, wiegh, iq, health, exp;
  Ref<Text> quanlityText;

  /// Also writes the count label.
  void SetQuanlity(std::string count);

  void Awake() override { instance = this; }
};

}  // namespace wyldra
