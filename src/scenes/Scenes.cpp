#include "scenes/Scenes.h"

#include "platform/scene/Scenes.h"

namespace wyldra::scenes {

void RegisterScenes(Runtime&) {
  Scenes::Register("SignInScene", [] {});
}

}  // namespace wyldra::scenes
