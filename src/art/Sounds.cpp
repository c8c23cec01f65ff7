/*
 * Makes a clip from its generated .wav file when it is first asked for, then hands out the same
 * one.
 */
#include "art/Sounds.h"

#include "platform/device/Device.h"

namespace wyldra::art {

AudioClipRef Sound(Sfx sfx) {
  static std::array<AudioClipRef, kSfxCount> clips;
  // The enum value is the index, so it must be below kSfxCount.
  AudioClipRef& clip = clips[static_cast<std::size_t>(sfx)];
  if (!clip) {
    const std::string name(SfxName(sfx));
    clip = std::make_shared<AudioClip>(name, Device::GeneratedPath("sounds/" + name + ".wav"));
  }
  return clip;
}

}  // namespace wyldra::art
