/*
 * Plays a looping clip through the mixer into SDL's disk driver, which writes the samples to a
 * file instead of a sound card. The test reads that file while it grows, turns the volume to zero
 * and checks that the sound fades in small steps.
 */
#include "desktop/audio/MixerOutput.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "platform/device/Files.h"
#include "support/TempFolder.h"

namespace wyldra::test {
namespace {

using namespace std::literals;

TEST(MixerOutputTest, ALoopReachesTheDeviceAndGlidesToSilenceWithoutAClick) {
  const TempFolder folder;
  const std::filesystem::path recording = folder.path / "out.raw";
  // SDL chooses its driver when audio is opened, so both variables must be set before MixerOutput
  // is made.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  // Mono, 16 bits, 44.1 kHz: 2000 samples that are all 0x4040, so any cut would be a jump.
  const auto clip = std::make_shared<AudioClip>("level", folder.path / "level.wav");
  // The s suffix makes std::string literals, which keep the zero bytes at which a plain C string
  // would end.
  std::ofstream(clip->file) << "RIFF\xc4\x0f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0"s
                            << "data\xa0\x0f\0\0"s << std::string(4000, '\x40');

  std::vector<std::int16_t> samples;
  // Waits until the newest sample is sounding or silent as asked, and gives up after 1000 tries of
  // 20 ms. A half-written sample at the end is left out by the division.
  const auto listenUntil = [&](bool sounding) {
    for (int tries = 0; tries < 1000; ++tries) {
      const std::string bytes = ReadFile(recording).value_or("");
      samples.resize(bytes.size() / 2);
      if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
      if (!samples.empty() && (samples.back() != 0) == sounding) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  };
  desktop::MixerOutput output;
  output.Play(1, clip, 1, true);
  ASSERT_TRUE(listenUntil(true));
  const std::size_t heard = samples.size();
  output.SetVolume(1, 0);
  ASSERT_TRUE(listenUntil(false));

  EXPECT_GT(samples[heard - 1], 10000);
  // From above 10,000 down to zero in steps below 20 takes more than 500 samples, so a sudden cut
  // fails at once.
  for (std::size_t i = heard; i < samples.size(); ++i)
    ASSERT_LT(std::abs(samples[i] - samples[i - 1]), 20) << i;
}

}  // namespace
}  // namespace wyldra::test
