/*
 * Passes the calls of sources and the listener to the current run's Voices, which keeps track of
 * what is playing; the source itself holds only settings.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Voices.h"
#include "platform/scene/Runtime.h"

namespace wyldra {
namespace {

Voices& AllVoices() { return Runtime::Current().Get<Voices>(); }

}  // namespace

void AudioSource::Play() { AllVoices().Play(*this); }

void AudioSource::PlayOneShot(const AudioClipRef& sound, float volumeScale) {
  AllVoices().PlayOneShot(*this, sound, volumeScale);
}

void AudioSource::Stop() { AllVoices().Stop(*this); }

bool AudioSource::IsPlaying() const { return AllVoices().IsPlaying(*this); }

void AudioSource::Start() {
  if (playOnStart) Play();
}

// Sounds already playing take up the new volume at the next Voices::EndFrame.
void AudioListener::SetVolume(float volume) { AllVoices().listenerVolume = volume; }

float AudioListener::Volume() { return AllVoices().listenerVolume; }

}  // namespace wyldra
