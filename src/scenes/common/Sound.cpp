/*
 * Adds audio sources to objects. The volume is read from the player's preferences once, when the
 * source is made, so a later change has to be set on the source itself.
 */
#include "scenes/common/Sound.h"

#include "core/player/GamePlayerPrefs.h"
#include "scenes/kit/WhenOpened.h"

namespace wyldra::scenes {

namespace {

AudioSource& AddSource(GameObject& object, std::optional<art::Sfx> clip, float volume) {
  AudioSource& source = object.Add<AudioSource>();
  // Without a clip the source is left for the caller to fill.
  if (clip) source.clip = art::Sound(*clip);
  source.volume = volume;
  return source;
}

}  // namespace

AudioSource& AddSound(GameObject& object, std::optional<art::Sfx> clip) {
  return AddSource(object, clip, GamePlayerPrefs::getInstant().SoundVolume());
}

AudioSource& AddMusic(GameObject& object, std::optional<art::Sfx> clip) {
  AudioSource& source = AddSource(object, clip, GamePlayerPrefs::getInstant().MusicVolume());
  source.loop = true;
  return source;
}

void ChimeWhenOpened(GameObject& frame, art::Sfx clip) {
  kit::WhenOpened(frame).Add(AddSound(frame, clip), &AudioSource::Play);
}

}  // namespace wyldra::scenes
