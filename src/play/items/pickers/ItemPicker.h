#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

/// What the food picker and the toy picker share: a panel that lists the owned items of one type, with a
/// shortcut to the shop first and before every fifth. Opening it takes every food and toy away.
class ItemPicker : public Component {
 public:
  /// The picker is open.
  bool isActive = false;

  void Start() override { Parts().panel.SetActive(false); }

 protected:
  struct PickerParts {
    const char* itemType;
    /// The tags of this picker's items and of the other picker's.
    const char* ownTag;
    const char* otherTag;
    const char* otherPicker;
    GameObject& panel;
    GameObject& content;
    const Template& itemRow;
    const Template& shopRow;
  };

  virtual PickerParts Parts() const = 0;
  void Toggle();

 private:
  void Open();
  void Close();
};

}  // namespace wyldra
