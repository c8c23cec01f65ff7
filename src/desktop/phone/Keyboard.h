#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "desktop/phone/Phone.h"

namespace wyldra::desktop {

/// The desktop's keyboard: it works the phone, unless a text field holds the focus. A tap on a field gives it
/// the focus even when it is read-only, and then every key is the field's: letters type into it or go
/// nowhere, and the arrows move its caret. Keys go by SDL's names for them: "Space", "Left", "F1", "H".
class Keyboard {
 public:
  explicit Keyboard(Phone& phone) : phone(phone) {}

  /// False for a key that means nothing just now.
  bool Press(std::string_view key, bool isRepeat = false);
  void Release(std::string_view key);
  /// Typed or pasted.
  void Type(std::string text);
  void SelectAll();

  /// Shows the list of controls until a touch, or until the time is up.
  void ShowHelp(float seconds);

 private:
  bool PressSwitch(std::string_view key);
  void ApplyHeldKeys();
  void Announce(std::string_view key);

  Phone& phone;
  std::set<std::string, std::less<>> held;
  Ref<GameObject> help;
  Ref<GameObject> notice;
};

}  // namespace wyldra::desktop
