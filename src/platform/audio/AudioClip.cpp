/*
 * Works out how long a WAV file plays by walking its chunks: the size of the data chunk divided by
 * the byte rate found in the format chunk. Length keeps the answer, even the 0 for failure, so
 * later calls neither read the file nor log again.
 */
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <fstream>

#include "platform/Log.h"

namespace wyldra {
namespace {

constexpr int kByteRateOffset = 8;

std::uint32_t ReadLittleEndian(std::istream& in) {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(in.get() & 0xff) << shift;
  return value;
}

std::string ReadTag(std::istream& in) {
  std::string tag(4, ' ');
  in.read(tag.data(), std::ssize(tag));
  return tag;
}

std::optional<float> ReadWavSeconds(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (ReadTag(in) != "RIFF" || ReadTag(in.ignore(4)) != "WAVE") return std::nullopt;
  std::uint32_t bytesPerSecond = 0;
  while (true) {
    const std::string tag = ReadTag(in);
    const std::streamoff size = ReadLittleEndian(in);
    // Reading past the end fails the stream, which is what ends the loop in a file without usable
    // data.
    if (!in) return std::nullopt;
    const std::streamoff start = in.tellg();
    if (tag == "fmt ") bytesPerSecond = ReadLittleEndian(in.ignore(kByteRateOffset));
    if (tag == "data" && bytesPerSecond > 0) {
      // A file written as a stream claims more data than it has.
      const std::streamoff present = in.seekg(0, std::ios::end).tellg() - start;
      // With 88200 bytes a second, 176400 bytes last 2 seconds.
      return static_cast<float>(std::min(size, present)) / bytesPerSecond;
    }
    // Chunks are padded to an even size, so one of 5 bytes takes up 6. Seeking from `start` works
    // however much of the chunk was read.
    in.seekg(start + size + size % 2);
  }
}

}  // namespace

float AudioClip::Length() const {
  if (!length) {
    const auto seconds = ReadWavSeconds(file);
    if (!seconds) Log::Error("The sound " + file.string() + " is missing or is not a WAV file");
    length = seconds.value_or(0);
  }
  return *length;
}

}  // namespace wyldra
