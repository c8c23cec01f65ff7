#include "platform/scene/SceneList.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace wyldra {

namespace {
// A scene is built in one go; a background load is spread over a few frames so that a loading screen is seen
// rather than flickering past.
constexpr int kBackgroundFrames = 9;
constexpr float kProgressWhenReady = 0.9f;
}  // namespace

void SceneList::Add(std::string name, std::function<void()> build) {
  scenes.push_back({std::move(name), std::move(build)});
}

void SceneList::Request(std::string_view name) {
  const auto found = std::ranges::find(scenes, name, &Scene::name);
  if (found == scenes.end()) throw std::invalid_argument("no scene is named " + std::string(name));
  Request(static_cast<int>(found - scenes.begin()), false);
}

void SceneList::Request(int position, bool inBackground) {
  requested = &scenes.at(static_cast<std::size_t>(position));
  framesLeft = inBackground ? kBackgroundFrames : 0;
}

float SceneList::Progress() const {
  return kProgressWhenReady * static_cast<float>(kBackgroundFrames - framesLeft) / kBackgroundFrames;
}

const SceneList::Scene* SceneList::TakeRequest() {
  if (framesLeft == 0) return std::exchange(requested, nullptr);
  --framesLeft;
  return nullptr;
}

}  // namespace wyldra
