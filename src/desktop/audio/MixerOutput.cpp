/*
 * Turns each call into a command on a queue and returns; one worker thread owns the device and
 * runs the commands in the order they came.
 */
#include "desktop/audio/MixerOutput.h"

#include "desktop/audio/MixerDevice.h"

namespace wyldra::desktop {

// The worker is the last member, so the queue and mutex exist before it starts and outlive its
// join.
MixerOutput::MixerOutput() : worker([this](std::stop_token stop) { Serve(stop); }) {}

void MixerOutput::Play(VoiceId voice, const AudioClipRef& clip, float volume, bool loop) {
  Send([=](MixerDevice& device) { device.Play(voice, clip, volume, loop); });
}

void MixerOutput::SetVolume(VoiceId voice, float volume) {
  Send([=](MixerDevice& device) { device.SetVolume(voice, volume); });
}

void MixerOutput::Stop(VoiceId voice) {
  Send([=](MixerDevice& device) { device.Stop(voice); });
}

void MixerOutput::SetPaused(bool paused) {
  Send([=](MixerDevice& device) { device.SetPaused(paused); });
}

void MixerOutput::Send(Command command) {
  const std::lock_guard lock(mutex);
  commands.push_back(std::move(command));
  arrived.notify_one();
}

void MixerOutput::Serve(std::stop_token stop) {
  MixerDevice device;
  std::unique_lock lock(mutex);
  // The wait also returns true on a stop with commands left, hence the second test; those are
  // discarded.
  while (arrived.wait(lock, stop, [this] { return !commands.empty(); }) && !stop.stop_requested()) {
    const Command command = std::move(commands.front());
    commands.pop_front();
    // Unlocked while the command runs, so that Send doesn't wait for a file to load.
    lock.unlock();
    if (device.IsOpen()) command(device);
    lock.lock();
  }
}

}  // namespace wyldra::desktop
