/*
 * Lists the game's scenes, each as a name with the function that builds it; the order of the calls
 * gives each scene its position.
 */
#include "scenes/Scenes.h"

#include "core/SceneNames.h"
#include "platform/scene/Scenes.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/catching/CatchScene.h"
#include "scenes/hub/Hub.h"
#include "scenes/play/PlayScene.h"
#include "scenes/racing/RacingScene.h"
#include "scenes/signin/StartScenes.h"
#include "scenes/traps/TrapScene.h"

namespace wyldra::scenes {

void RegisterScenes(Runtime&) {
  // The loading scene expects the hub at position 2.
  Scenes::Register("SignInScene", BuildSignInScene);
  Scenes::Register(kLoadingScene, BuildLoadingScene);
  // Positions count from 0: sign-in is 0, loading 1 and this one 2. A scene registered above this
  // line would shift it, so new ones belong below.
  Scenes::Register(kMainScene, BuildMainScene);
  Scenes::Register(kCatchScene, BuildCatchScene);
  Scenes::Register(kBattleScene, BuildBattleScene);
  Scenes::Register(kPlayScene, BuildPlayScene);
  Scenes::Register(kTrapScene, BuildPlaceTrapScene);
  Scenes::Register(kRacingScene, BuildRacingScene);
}

}  // namespace wyldra::scenes
