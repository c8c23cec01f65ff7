/*
 * Reads each sound's file from disk as 16-bit samples and judges it by peaks. The whole clip must
 * be loud enough to hear yet well below full scale, and its first and last few samples almost
 * silent, because a sudden jump there is heard as a click.
 */
#include "art/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <span>
#include <vector>

namespace wyldra::art {
namespace {

std::vector<float> ReadSamples(const std::filesystem::path& file) {
  constexpr int kHeaderBytes = 44;
  std::ifstream in(file, std::ios::binary);
  in.seekg(kHeaderBytes);
  std::vector<float> samples;
  // A failed read ends the loop, so a file that cannot be opened gives no samples.
  for (std::int16_t value; in.read(reinterpret_cast<char*>(&value), sizeof value);)
    samples.push_back(value / 32768.0f);
  return samples;
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(Sounds, EachIsAudibleAndNeitherClipsNorClicks) {
  constexpr std::size_t kEdgeSamples = 4;
  for (std::size_t i = 0; i < kSfxCount; ++i) {
    const AudioClipRef clip = Sound(static_cast<Sfx>(i));
    SCOPED_TRACE(clip->name);
    const std::vector<float> samples = ReadSamples(clip->file);
    ASSERT_GT(samples.size(), 2000u);
    EXPECT_GT(Peak(samples), 0.2f);
    EXPECT_LT(Peak(samples), 0.8f);
    EXPECT_LT(Peak(std::span(samples).first(kEdgeSamples)), 0.005f);
    EXPECT_LT(Peak(std::span(samples).last(kEdgeSamples)), 0.005f);
  }
}

}  // namespace
}  // namespace wyldra::art
