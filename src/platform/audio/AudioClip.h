#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace wyldra {

/// A sound in a WAV file, which is not opened before the sound is played.
class AudioClip {
 public:
  AudioClip(std::string name, std::filesystem::path file) : name(std::move(name)), file(std::move(file)) {}

  const std::string name;
  const std::filesystem::path file;

  /// Seconds. 0, with one line in the log, for a file that is missing or is not a WAV file.
  float Length() const;

 private:
  mutable std::optional<float> length;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace wyldra
