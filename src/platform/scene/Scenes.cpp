/*
 * Forwards scene calls to the current run's SceneList, which holds a request until Runtime::Frame
 * takes it.
 */
#include "platform/scene/Scenes.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneList.h"

namespace wyldra::Scenes {

namespace {
SceneList& List() { return Runtime::Current().Get<SceneList>(); }
}  // namespace

void Register(std::string name, std::function<void()> build) {
  List().Add(std::move(name), std::move(build));
}
void Load(std::string_view name) { List().Request(name); }
void Load(int position) { List().Request(position, false); }
const std::string& ActiveName() { return List().active; }

// The count is noted before the request, and IsDone compares against it, so whichever load
// completes next ends the wait.
BackgroundLoad::BackgroundLoad(int position) : loadsBefore(List().loadCount) {
  List().Request(position, true);
}
float BackgroundLoad::Progress() const { return IsDone() ? 1 : List().Progress(); }
bool BackgroundLoad::IsDone() const { return List().loadCount > loadsBefore; }

}  // namespace wyldra::Scenes
