/*
 * Builds the settings sheet: a language chooser, three volume sliders, and shortcuts to the
 * profile popup and the race track. BuildSettingsSheet stacks them in one column and leaves the
 * sound section to BuildSound. The controllers are added to the game manager and not to the sheet.
 * The profile must arrive with its popup already set, as that is passed on to the
 * CanvasSettingsManager.
 */
#include "scenes/common/Sound.h"
#include "scenes/hub/AccountPanels.h"
#include "startup/profile/UserProfileCanvasManager.h"
#include "startup/settings/CanvasSettingsManager.h"
#include "startup/settings/MainMusicController.h"
#include "startup/settings/SFXVolumeManager.h"
#include "startup/settings/SoundManager.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr float kTitleHeight = 70;

void Title(GameObject& column, const std::string& icon, const std::string& key) {
  GameObject& line = Group(column, key, High(kTitleHeight));
  Icon(line, icon, At(Alignment::Left, Vec2(kTitleHeight)));
  Caption(line, key, Fill(kTitleHeight + kGap, 0, 0, 0), kBody.Sized(48).Left());
}

/// A card with room for that many titled controls.
GameObject& Section(GameObject& page, int controls) {
  constexpr float kSpacing = 12, kPadding = 40;
  // Counts a title, a control of kTouch and two spacings for each. Three controls give 3 * (70 +
  // kTouch + 24) + 80, or 362 + 3 * kTouch; their six parts have only five gaps, so one spacing is
  // left over.
  const float height = static_cast<float>(controls) * (kTitleHeight + kTouch + 2 * kSpacing) + 2 * kPadding;
  return Column(Card(page, High(height)), Fill(kPadding), kSpacing);
}

void BuildSound(GameObject& gameManager, GameObject& section) {
  auto& volumes = gameManager.Add<SoundManager>();
  // Gathered before AddMusic runs below, so that the music's own source does not land among the
  // effects.
  volumes.SFXSource = FindAllByType<AudioSource>();
  auto& music = gameManager.Add<MainMusicController>();
  music.MainMusicClips = {art::Sound(art::Sfx::HubMorning), art::Sound(art::Sfx::HubWaltz)};
  // The controller that has the clips and the one behind the music slider share a single source,
  // so the slider acts on the music being played.
  music.MainAudioSource = volumes.MusicSource = AddMusic(gameManager);

  Title(section, "music", "Music");
  volumes.MusicSlider = VolumeSlider(section, "MusicSlider");
  volumes.MusicSlider->onValueChanged.Add(volumes, &SoundManager::AdjustMusicSound);
  Title(section, "bell", "Sound effects");
  volumes.SFXSlider = VolumeSlider(section, "SFXSlider");
  volumes.SFXSlider->onValueChanged.Add(volumes, &SoundManager::AdjustSFXSound);

  auto& overall = gameManager.Add<SFXVolumeManager>();
  Title(section, "sound", "Overall volume");
  overall.mainMusicVolumeSlider = VolumeSlider(section, "mainMusicVolumeSlider");
  overall.mainMusicVolumeSlider->onValueChanged.Add(overall, &SFXVolumeManager::ChangeMainMusicVolumeSlider);
}

}  // namespace

void BuildSettingsSheet(Hub& hub, UserProfileCanvasManager& profile) {
  const Sheet sheet =
      MakeSheet(hub.canvas, "SettingsCanvas", "Settings", "CloseSettingsCanvas", Parked::Right);
  auto& settings = hub.gameManager.Add<CanvasSettingsManager>();
  settings.settingsCanvas = sheet.panel;
  settings.userProfilePopUp = profile.UserProfilePopUp;
  hub.settings->onClick.Add(settings, &CanvasSettingsManager::OpenSettingsCanvas);
  sheet.close.onClick.Add(settings, &CanvasSettingsManager::CloseSettingsCanvas);

  GameObject& page = Column(sheet.body, Fill(0, kGap, 0, 0), kMargin);
  GameObject& language = Section(page, 1);
  Title(language, "language", "Language");
  hub.gameManager.Add<ChooseLanguage>().dropdown = Chooser(language, "dropdown");

  // The 3 must match the number of titled sliders that BuildSound adds, since the card's height is
  // worked out from it.
  BuildSound(hub.gameManager, Section(page, 3));

  GameObject& more = EvenRow(page, High(240), kMargin);
  // Goes through the same manager as the level badge, so both open one and the same popup.
  TileButton(more, "OpenUserProfilePopUp", "profile", "Profile", Tone::Blue)
      .onClick.Add(profile, &UserProfileCanvasManager::OpenUserProfilePopUp);
  TileButton(more, "GotoPetRacingScnene", "flag", "Race track", Tone::Green)
      .onClick.Add(hub.transition, &TransitionBetwenScenes::GotoPetRacingScnene);
}

}  // namespace wyldra::scenes
