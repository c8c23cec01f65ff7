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
  // Only a choice made on the open settings screen restarts the hub; a screen that was closed without one
  // must not restart the next visit, which has already sent its requests.
  *isReload = false;
  LocaleSelected(dropdown->value);
  dropdown->onValueChanged.Add(LocaleSelected);
}

void ChooseLanguage::LocaleSelected(int index) {
  Log::Info("INDEX " + std::to_string(index));
  if (std::exchange(*isReload, false)) Scenes::Load(kLoadingScene);
  GamePlayerPrefs::getInstant().SaveLanguage(index);
  SelectStoredLocale();
}

void ChooseLanguage::SelectStoredLocale() {
  Localization::Select(GamePlayerPrefs::getInstant().GetLanguage());
}

}  // namespace wyldra
