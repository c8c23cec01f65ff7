/*
 * Switches scenes for buttons and features, and sets the frame rate when it starts. The routes to
 * playing, trapping and catching go through ReportAndLoad, which reports the screen before loading
 * it; the others load directly.
 */
#include "startup/TransitionBetwenScenes.h"

#include "core/Features.h"
#include "core/SceneNames.h"
#include "core/analytics/AnalyticsReporter.h"
#include "core/player/GlobalControl.h"
#include "core/player/PetStorageRepository.h"
#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/scene/Scenes.h"

namespace wyldra {

namespace {

constexpr int kFramesPerSecond = 60;
constexpr std::size_t kTeamSize = 3;

void ReportAndLoad(const char* scene) {
  AnalyticsReporter::GetInstant().AnalyticsOpenScreen(scene);
  Scenes::Load(scene);
}

}  // namespace

void TransitionBetwenScenes::Start() { Time::SetTargetFrameRate(kFramesPerSecond); }

void TransitionBetwenScenes::GoToLoadingScene() {
  Banner::Remove();
  Scenes::Load(kLoadingScene);
}

void TransitionBetwenScenes::GoToMainScene() { Scenes::Load(kMainScene); }

void TransitionBetwenScenes::GoToPlayWithPetsScene() {
  // The crystals are copied from the player record before the scene is loaded, so the record must
  // be there by then.
  GlobalControl::Instance->numCrystals = UserInforRepository::Instance->userInfor->numCrystals;
  ReportAndLoad(kPlayScene);
}

void TransitionBetwenScenes::GoToPlacingTrapScene() { ReportAndLoad(kTrapScene); }
void TransitionBetwenScenes::GotoPetCaptureScene() { ReportAndLoad(kCatchScene); }
void TransitionBetwenScenes::GotoPetRacingScnene() { Scenes::Load(kRacingScene); }

void TransitionBetwenScenes::GoToBattleScene() {
  // Counts the pets in the storage reply held: two open the message, three load the battle. The
  // message names the number itself, so change it together with kTeamSize.
  if (PetStorageRepository::Instance->response.data.size() >= kTeamSize) {
    Scenes::Load(kBattleScene);
  } else {
    claimStatusPopup->OpenLocalized("You need to catch at least 3 pets to join the battle");
  }
}

}  // namespace wyldra
