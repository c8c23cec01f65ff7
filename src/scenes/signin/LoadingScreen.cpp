/*
 * Builds the loading screen, a sky gradient with the logo above a column of progress bar, text and
 * tip. LoadingScene gets the parts that it drives, and the tips go to a separate updater.
 */
#include "core/Texts.h"
#include "platform/text/Localization.h"
#include "scenes/kit/Kit.h"
#include "scenes/signin/StartScenes.h"
#include "startup/LoadingScene.h"
#include "startup/settings/LocalizedVariables.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr std::array kTips{"Wild pets appear while you walk.", "Traps bring pets and crystals.",
                           "Water beats Fire, and Fire beats Metal."};

}

void BuildLoadingScene() {
  GameObject& screen = Group(ScreenCanvas(), "LoadingScreen");
  Image& sky = Paint(screen, nullptr, Color::Hex(0x5cb8f7));
  sky.bottomColor = Color::Hex(0xd4efff);
  sky.opaque = true;
  Icon(screen, "logo", At(Alignment::Center, {840, 385}, {0, 240}));

  GameObject& gameManager = GameObject::Create("GameManager");
  auto& loading = gameManager.Add<LoadingScene>();
  loading.loadingScreen = screen;
  GameObject& column = Column(screen, At(Alignment::Center, {800, 360}, {0, -260}));
  loading.slider = ProgressBar(column, High(60));
  loading.loadingText = Label(column, High(70));
  // A placeholder rather than fixed words: the tips handed to the updater's status list below are
  // meant for it.
  Caption(column, "{global.status}", High(160));

  auto& tips = gameManager.Add<InterpolatedStringUpdater>();
  // Each tip is also its key in the kGuiMain table, so rewording one here changes the entry that
  // is asked for.
  for (const char* tip : kTips) tips.status.push_back(Localization::Entry(kGuiMain, tip));
}

}  // namespace wyldra::scenes
