/*
 * Fills the language list, then stores and applies what the player picks. The language is an index
 * into the available locales, the same number in the list, the preferences and Localization. A
 * pick restarts the hub only if the settings screen has armed `isReload`.
 */
#include "startup/settings/ChooseLanguage.h"

#include <map>

#include "core/SceneNames.h"
#include "core/player/GamePlayerPrefs.h"
#include "platform/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Localization.h"
#include "platform/ui/Dropdown.h"

namespace wyldra {

namespace {

// Keys must match the locale's name in full, as "Korean (ko) 2" does; a locale without an entry is
// listed under its own name.
const std::map<std::string, std::string> kFriendlyNames{
    {"English (en)", "English (english)"},   {"French (France) (fr-FR)", "French (français)"},
    {"German (de)", "German (Deutsch)"},     {"Italian (Italy) (it-IT)", "Italian (italiano)"},
    {"Korean (ko) 2", "Korean (hangug-eo)"}, {"Spanish (es)", "Spanish (Español)"},
    {"Dutch (nl)", "Dutch (Nederlands)"},
};

}  // namespace

Routine ChooseLanguage::FillList() {
  co_await Localization::Ready();
  for (Locale& locale : Localization::AvailableLocales()) {
    if (kFriendlyNames.contains(locale.name)) locale.name = kFriendlyNames.at(locale.name);
    dropdown->options.push_back(locale.name);
  }
  dropdown->value = GamePlayerPrefs::getInstant().GetLanguage();
  // Selecting the stored language never restarts the hub, which has sent its requests already.
  Apply(dropdown->value);
  // Added after the stored value is set, so that filling the list does not count as a choice.
  dropdown->onValueChanged.Add(LocaleSelected);
}

void ChooseLanguage::Awake() {
  instance = this;
  // Armed by the settings screen of an earlier hub, left without a choice.
  *isReload = false;
}

void ChooseLanguage::LocaleSelected(int index) {
  // The exchange disarms the flag as it reads it, so one arming gives one restart at most.
  if (std::exchange(*isReload, false)) Scenes::Load(kLoadingScene);
  Apply(index);
}

void ChooseLanguage::Apply(int index) {
  Log::Info("INDEX " + std::to_string(index));
  GamePlayerPrefs::getInstant().SaveLanguage(index);
  // Reads the index back from the preferences, so it has to be saved first.
  SelectStoredLocale();
}

void ChooseLanguage::SelectStoredLocale() {
  Localization::Select(GamePlayerPrefs::getInstant().GetLanguage());
}

}  // namespace wyldra
