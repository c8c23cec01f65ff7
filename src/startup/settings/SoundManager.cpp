/*
 * Copies the two stored volumes into the sliders at the start, and afterwards takes the sliders as
 * the source of what is saved and what the audio sources play at.
 */
#include "startup/settings/SoundManager.h"

#include "core/player/GamePlayerPrefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Slider.h"

namespace wyldra {

void SoundManager::Start() {
  // ApplyVolumes reads both sliders, so both must be filled before it runs.
  MusicSlider->value = GamePlayerPrefs::getInstant().MusicVolume();
  SFXSlider->value = GamePlayerPrefs::getInstant().SoundVolume();
  ApplyVolumes();
}

void SoundManager::AdjustMusicSound() {
  GamePlayerPrefs::getInstant().SaveVolumMusic(MusicSlider->value);
  ApplyVolumes();
}

void SoundManager::AdjustSFXSound() {
  GamePlayerPrefs::getInstant().SaveVolumSound(SFXSlider->value);
  ApplyVolumes();
}

void SoundManager::ApplyVolumes() {
  MusicSource->volume = MusicSlider->value;
  for (const auto& source : SFXSource) source->volume = SFXSlider->value;
}

}  // namespace wyldra
