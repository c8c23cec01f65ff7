/*
 * Keeps the slider, the listener's volume and one stored preference in step. The preference fills
 * the slider at the start, and a slider change goes to the listener and then back into the
 * preference.
 */
#include "startup/settings/SFXVolumeManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/data/Preferences.h"
#include "platform/ui/Slider.h"

namespace wyldra {

namespace {
constexpr char kVolumeKey[] = "musicVolume";
}

void SFXVolumeManager::Start() {
  // A stored 0 counts as a key, so a player who muted the game stays muted.
  if (!Preferences::HasKey(kVolumeKey)) Preferences::SetFloat(kVolumeKey, 1);
  Load();
}

void SFXVolumeManager::Load() {
  mainMusicVolumeSlider->value = Preferences::GetFloat(kVolumeKey, 1);
  AudioListener::SetVolume(mainMusicVolumeSlider->value);
}

void SFXVolumeManager::ChangeMainMusicVolumeSlider() {
  AudioListener::SetVolume(mainMusicVolumeSlider->value);
  Save();
}

void SFXVolumeManager::Save() {
  Preferences::SetFloat(kVolumeKey, mainMusicVolumeSlider->value);
  Preferences::Save();
}

}  // namespace wyldra
