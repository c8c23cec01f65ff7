#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "desktop/phone/Phone.h"

namespace wyldra::desktop {

/// The desktop's keyboard: it edits the focused text field, and works the phone while there is none. Keys go
/// by SDL's names for them: "Space", "Left", "F1", "H".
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
