/*
 * Picks the font of the text on its object by language index, either the stored one or the one
 * selected in the list.
 */
#include "startup/settings/ChangeFontForLanguage.h"

#include "core/player/GamePlayerPrefs.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "startup/settings/ChooseLanguage.h"

namespace wyldra {

namespace {
// A position in the language list, so it must follow any change in the order of the locales.
constexpr int kKorean = 6;
}

void ChangeFontForLanguage::ChangeFont() { UseFontOf(GamePlayerPrefs::getInstant().GetLanguage()); }
void ChangeFontForLanguage::ChangeFontToJP() { UseFontOf(ChooseLanguage::instance->dropdown->value); }

void ChangeFontForLanguage::UseFontOf(int language) {
  const Ref<Text> text = Object().Get<Text>();
  text->font = language == kKorean ? fontAssetKR : fontDefault;
  if (maxChar != 0) text->maxVisibleCharacters = maxChar;
}

}  // namespace wyldra
