#pragma once

#include "platform/ui/InputField.h"

namespace wyldra {

/// Unlocks a name field for editing.
class ChangeName : public Component {
 public:
  Ref<InputField> name;

  void APIChangeName() {
    name->readOnly = false;
    name->selectAllOnFocus = true;
  }
};

}  // namespace wyldra
