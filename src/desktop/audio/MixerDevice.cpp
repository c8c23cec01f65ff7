/*
 * Plays clips on the mixer's channels and shapes their loudness itself. Play loads or reuses a
 * decoded clip, takes a free channel and attaches ApplyGain to it; SetVolume and Stop then find
 * that channel by its voice and move its target gain. The mixer's audio thread runs ApplyGain,
 * which follows the target, so the target is the value the two threads share during play. Decoded
 * clips stay in a map until DropIdleClips trims them.
 */
#include "desktop/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Log.h"

namespace wyldra::desktop {
namespace {

constexpr int kSampleRateHz = 44100;
/// As the clips have. Mixing in stereo would keep each in memory twice over.
constexpr int kSpeakers = 1;
// About 23 ms of sound at 44100 frames a second.
constexpr int kBufferFrames = 1024;
constexpr float kGlideSeconds = 0.02f;
// 1 / (0.02 × 44100 × 1) is 1/882, so a glide from silence to full volume takes 882 samples.
constexpr float kGainStepPerSample = 1 / (kGlideSeconds * kSampleRateHz * kSpeakers);
/// Long enough for the glide to silence to have been mixed.
constexpr int kReleaseMilliseconds = 120;
/// Leaves room for music and several effects at once.
constexpr float kHeadroom = 0.75f;
/// Decoded clips that are not playing, kept for their next play: each music track alone takes megabytes.
constexpr size_t kIdleClipBytes = 4 << 20;

}  // namespace

MixerDevice::MixerDevice() {
  open = Mix_OpenAudioDevice(kSampleRateHz, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0;
  if (open) {
    Mix_AllocateChannels(kChannelCount);
  } else {
    Log::Info(std::string("Playing without sound: ") + Mix_GetError());
  }
}

MixerDevice::~MixerDevice() {
  // Chunks have to be freed while the mixer is still open.
  chunks.clear();
  if (open) Mix_CloseAudio();
}

void MixerDevice::Play(VoiceId voice, const AudioClipRef& clip, float volume, bool loop) {
  Mix_Chunk* chunk = Load(*clip);
  // Gives -1 when every channel is busy, and the new sound is then dropped rather than cutting off
  // another.
  const int index = Mix_GroupAvailable(-1);
  if (!chunk || index < 0) return;
  Channel& channel = channels[index];
  channel.voice = voice;
  // Both start at the volume asked for, so a new sound doesn't fade in.
  channel.targetGain = channel.gain = volume;
  // A channel loses its effects whenever it finishes.
  Mix_RegisterEffect(index, ApplyGain, nullptr, &channel);
  // The effect is registered before this call, so that the first samples pass through it as well;
  // if the start fails, it is taken off again.
  if (Mix_PlayChannel(index, chunk, loop ? -1 : 0) < 0) Mix_UnregisterAllEffects(index);
}

void MixerDevice::SetVolume(VoiceId voice, float volume) {
  const auto channel = std::ranges::find(channels, voice, &Channel::voice);
  if (channel != channels.end()) channel->targetGain = volume;
}

void MixerDevice::Stop(VoiceId voice) {
  const auto channel = std::ranges::find(channels, voice, &Channel::voice);
  if (channel == channels.end()) return;
  channel->targetGain = 0;
  // Frees the voice at once, so that a later SetVolume for it can't lift the fading channel.
  channel->voice = 0;
  const int index = static_cast<int>(channel - channels.begin());
  // Expiring leaves the channel running for a moment; halting it would cut the wave short with a
  // click.
  if (Mix_Playing(index)) Mix_ExpireChannel(index, kReleaseMilliseconds);
}

void MixerDevice::SetPaused(bool paused) { (paused ? Mix_Pause : Mix_Resume)(-1); }

void MixerDevice::ApplyGain(int, void* stream, int bytes, void* channel) {
  float& gain = static_cast<Channel*>(channel)->gain;
  const float target = static_cast<Channel*>(channel)->targetGain;
  for (std::int16_t& sample : std::span(static_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t))) {
    // From 0.5 to 0.8 this takes about 265 samples, or 6 ms. The clamp also lands exactly on the
    // target once it is less than a step away.
    gain += std::clamp(target - gain, -kGainStepPerSample, kGainStepPerSample);
    sample = static_cast<std::int16_t>(sample * gain * kHeadroom);
  }
}

Mix_Chunk* MixerDevice::Load(const AudioClip& clip) {
  const auto [entry, isNew] = chunks.try_emplace(clip.file);
  entry->second.lastUse = ++plays;
  // A file that failed to load keeps its empty entry, so it gives null here and isn't read again.
  if (!isNew) return entry->second.chunk.get();
  // Room is made before the new clip is decoded. Its entry is already in the map but still has no
  // chunk, so the sweep passes over it.
  DropIdleClips();
  entry->second.chunk.reset(Mix_LoadWAV(clip.file.c_str()));
  return entry->second.chunk.get();
}

void MixerDevice::DropIdleClips() {
  std::vector<const Mix_Chunk*> playing;
  for (int index = 0; index < kChannelCount; ++index) {
    if (Mix_Playing(index)) playing.push_back(Mix_GetChunk(index));
  }
  std::vector<decltype(chunks)::iterator> idle;
  size_t idleBytes = 0;
  for (auto entry = chunks.begin(); entry != chunks.end(); ++entry) {
    const Mix_Chunk* chunk = entry->second.chunk.get();
    if (!chunk || std::ranges::find(playing, chunk) != playing.end()) continue;
    idle.push_back(entry);
    idleBytes += chunk->alen;
  }
  std::ranges::sort(idle, {}, [](const auto& entry) { return entry->second.lastUse; });
  for (const auto& entry : idle) {
    // With idle clips of 3, 2 and 1 MiB, oldest first, dropping the first leaves 3 MiB, which fits
    // the 4 MiB budget.
    if (idleBytes <= kIdleClipBytes) return;
    idleBytes -= entry->second.chunk->alen;
    // Erasing from a map leaves the iterators to its other entries valid.
    chunks.erase(entry);
  }
}

void MixerDevice::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

}  // namespace wyldra::desktop
