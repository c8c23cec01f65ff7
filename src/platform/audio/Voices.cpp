/*
 * Tracks playing sounds by game time and tells the AudioOutput what to start, stop and adjust.
 * Play, PlayOneShot and Stop act at once; EndFrame then drops the voices that have ended, stops
 * those whose source can no longer sound, and sends out changed volumes. The volumes must come
 * last, because VolumeOf reads the source, which may have been destroyed.
 */
#include "platform/audio/Voices.h"

#include <algorithm>

#include "platform/scene/Runtime.h"

namespace wyldra {
namespace {

/// A clip that cannot be read still takes this long, so that whoever waits for its end does not spin.
constexpr float kUnreadableClipSeconds = 1;

/// Not `IsLive`, since a source may be asked to play by a component that wakes before it does.
bool CanSound(const AudioSource& source) {
  return source.IsEnabled() && source.Object().IsActiveInHierarchy();
}

AudioOutput& Output() { return Runtime::Current().Get<AudioOutput>(); }

}  // namespace

template <class Condition>
void Voices::StopIf(Condition condition) {
  std::erase_if(voices, [&](const Voice& voice) {
    if (!condition(voice)) return false;
    Output().Stop(voice.id);
    return true;
  });
}

void Voices::Play(AudioSource& source) {
  // One-shots are left out, so Play replaces only the source's main sound.
  const auto isMain = [&](const Voice& voice) { return voice.source.Get() == &source && !voice.oneShot; };
  const auto playing = std::ranges::find_if(voices, isMain);
  // Asked on frame 10 and again on 11, the sound runs on; asked next on 13, it starts again, since
  // a frame was missed. A different clip or loop setting also starts it afresh.
  if (playing != voices.end() && playing->clip == source.clip && playing->loop == source.loop &&
      !playing->HasEnded() && Time::FrameCount() <= playing->lastAskedFrame + 1) {
    playing->lastAskedFrame = Time::FrameCount();
    return;
  }
  StopIf(isMain);
  Start({.source = source, .clip = source.clip, .loop = source.loop});
}

void Voices::PlayOneShot(AudioSource& source, const AudioClipRef& clip, float volumeScale) {
  Start({.source = source, .clip = clip, .oneShot = true, .volumeScale = volumeScale});
}

void Voices::Stop(const AudioSource& source) {
  // Ends the source's one-shots along with its main sound.
  StopIf([&](const Voice& voice) { return voice.source.Get() == &source; });
}

bool Voices::IsPlaying(const AudioSource& source) const {
  return CanSound(source) && std::ranges::any_of(voices, [&](const Voice& voice) {
           return voice.source.Get() == &source && !voice.HasEnded();
         });
}

void Voices::EndFrame() {
  std::erase_if(voices, [](const Voice& voice) { return voice.HasEnded(); });
  StopIf([](const Voice& voice) {
    // A looping voice has no end of its own, so switching off the source's loop stops it here.
    return !voice.source || !CanSound(*voice.source) || (voice.loop && !voice.source->loop);
  });
  for (Voice& voice : voices) {
    const float volume = VolumeOf(voice);
    // The exchange stores the new volume and returns the old, so the output hears only of changes.
    if (std::exchange(voice.volume, volume) != volume) Output().SetVolume(voice.id, volume);
  }
}

void Voices::Start(Voice voice) {
  // Nothing is recorded for a null clip or a silent source, and the clip's file is not read for
  // its length.
  if (!voice.clip || !CanSound(*voice.source)) return;
  const float length = voice.clip->Length();
  voice.id = ++lastId;
  voice.volume = VolumeOf(voice);
  voice.endTime = Time::Now() + (length > 0 ? length : kUnreadableClipSeconds);
  voice.lastAskedFrame = Time::FrameCount();
  Output().Play(voice.id, voice.clip, voice.volume, voice.loop);
  voices.push_back(std::move(voice));
}

float Voices::VolumeOf(const Voice& voice) const {
  // A source at 0.8 with a scale of 2 comes to 1.6 and plays at 1.
  return std::clamp(voice.source->volume * voice.volumeScale * listenerVolume, 0.f, 1.f);
}

}  // namespace wyldra
