#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/text/LocalizedString.h"

// Small pieces through which a scene's values reach the variables of localized strings.
namespace wyldra {

class LocalizedText;

/// Makes "{global.status}" stand for one of its texts, at random. It chooses as its scene wakes, so that the
/// texts that show the variable never show it unfilled, not even before the scene's first frame.
class InterpolatedStringUpdater : public Component {
 public:
  std::vector<std::string> status;

  void Awake() override;
};

/// Keeps the latest value of a localized string while it is enabled.
class LocalizedStringWithEvents : public Component {
 public:
  LocalizedString myString;
  std::string localizedText;

  void Awake() override;
  void OnEnable() override { localizedText = myString.Value(); }
};

/// A value for "{DiamondNeed}".
class VariableDiamond : public Component {
 public:
  std::string DiamondNeed = "5";

  void Supply(LocalizedString& string);
};

/// A value for "{gender}".
struct ItemGender {
  enum class Gender { None = 0, Female = 1, Male = 2 };

  Gender gender = Gender::None;

  void Supply(LocalizedString& string) const;
};

class SetLocalVariable : public Component {
 public:
  Ref<LocalizedText> localizedString;

  /// Takes "variable,entry": points that variable, if it is itself a localized string, at the entry.
  void SetNestedStringEntry(const std::string& text);
};

}  // namespace wyldra
