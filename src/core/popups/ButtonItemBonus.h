#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace wyldra {

class Image;
class Text;

/// The reward row of the bonus, level-up and gift code popups.
class ButtonItemBonus : public Component {
 public:
  /// The row made last.
  static inline Ref<ButtonItemBonus> instance;

  /// Makes a row that reads `amount` beside the item sprite of that name; with no such sprite it keeps the
  /// template's picture.
  static ButtonItemBonus& Create(const Template& row, GameObject& parent, std::string amount,
                                 std::string_view itemName = "");

  Ref<Text> quanlity;
  Ref<Image> icon;

  void Awake() override { instance = this; }
};

}  // namespace wyldra
