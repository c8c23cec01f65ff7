#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wyldra {

/// The build's scenes in order, and the load that is waiting for the end of the frame.
class SceneList {
 public:
  struct Scene {
    std::string name;
    std::function<void()> build;
  };

  void Add(std::string name, std::function<void()> build);

  /// These throw for a scene that is not in the list. The last request of a frame wins.
  void Request(std::string_view name);
  void Request(int position, bool inBackground);
  float Progress() const;
  /// The scene to switch to now, if any.
  const Scene* TakeRequest();

  std::string active;
  int loadCount = 0;

 private:
  std::deque<Scene> scenes;
  const Scene* requested = nullptr;
  int framesLeft = 0;
};

}  // namespace wyldra
