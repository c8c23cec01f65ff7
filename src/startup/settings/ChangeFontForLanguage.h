#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Font.h"

namespace wyldra {

/// Gives the text on its object the font of the chosen language.
class ChangeFontForLanguage : public Component {
 public:
  Font fontDefault = Font::Default;
  Font fontAssetKR = Font::Korean;
  /// The most characters to show; 0 for all.
  int maxChar = 0;

  /// By the stored language.
  void ChangeFont();
  /// By what the language list shows.
  void ChangeFontToJP();

  void Start() override { ChangeFont(); }

 private:
  void UseFontOf(int language);
};

}  // namespace wyldra
