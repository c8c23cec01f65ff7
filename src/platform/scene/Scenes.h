#pragma once

#include <functional>
#include <string>
#include <string_view>

/// A load replaces the current scene at the end of the frame; the last request of a frame wins.
namespace wyldra::Scenes {

/// Appends to the build's scene list. `build` creates and wires the scene's objects.
void Register(std::string name, std::function<void()> build);

void Load(std::string_view name);
void Load(int position);
const std::string& ActiveName();

class BackgroundLoad {
 public:
  explicit BackgroundLoad(int position);

  /// At most 0.9 until the scene has taken over, then 1.
  float Progress() const;
  bool IsDone() const;

 private:
  int loadsBefore;
};

}  // namespace wyldra::Scenes
