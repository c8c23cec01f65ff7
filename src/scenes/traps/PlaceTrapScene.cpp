/*
 * Builds the scene where traps are placed: the clearing, the controller with its sounds and spawn
 * points, the repositories, and then the interface. TrapScene joins the player frame and the
 * controller, and is passed to the builders of the interface. The clearing comes first, because
 * spawn points are worked out through its camera.
 */
#include "art/items/Items.h"
#include "core/helpers/SpriteManager.h"
#include "scenes/common/Sharing.h"
#include "scenes/common/Sound.h"
#include "scenes/traps/Clearing.h"
#include "scenes/traps/PlacedTrap.h"
#include "scenes/traps/TrapScene.h"
#include "traps/requests/ItemTrapRepository.h"
#include "traps/requests/TrapClaimedRepository.h"
#include "traps/requests/TrapListRepository.h"
#include "traps/requests/TrappingRepository.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

// SpawnPoint puts three in a row, so ten points take four rows: index 9 falls in row 3, at z 2 + 3
// * 4 = 14.
constexpr int kSpawnPoints = 10;

void WireController(TrapSceneController& controller) {
  controller.trapSceneSource = AddSound(controller.Object());
  controller.trapSpawnSound = art::Sound(art::Sfx::TrapSpawn);
  // Each supply gets a placed trap of its own kind, with the same handler for a taken spot.
  for (TrapSupply& supply : controller.supplies)
    supply.trapActive = PlacedTrap(supply.kind, SayThatTheSpotIsTaken);
  for (int i = 0; i < kSpawnPoints; ++i) {
    GameObject& point = GameObject::Create("SpawnPosition");
    point.localPosition = SpawnPoint(i);
    // The order matters: a trap's position in the list of an earlier visit picks the point with
    // that index.
    controller.SpawnPosition.push_back(point);
  }
}

void BuildTopRow(const TrapScene& scene) {
  scene.ExitButton("GoToLoadingScene")
      .onClick.Add(scene.transition, &TransitionBetwenScenes::GoToLoadingScene);

  constexpr float kTop = kMargin + 20, kHeight = 88;
  scene.player.diamond.push_back(
      Counter(scene.hud, "diamond", At(Alignment::TopRight, {240, kHeight}, {kMargin, kTop})));

  GameObject& tally =
      Pill(scene.hud, At(Alignment::TopRight, {270, kHeight}, {kMargin + 280, kTop})).Object();
  Icon(tally, "trap", At(Alignment::Left, Vec2(kHeight + 16), {-8, 0}));
  // The count is aligned right and ends at 146 of the pill's 270; the limit is aligned left and
  // starts at 158. A longer count grows to the left, and the slash stays put.
  scene.controller.trapActiveCountText = Label(tally, Fill(96, 0, 124, 0), kLight.Sized(52).Right());
  // Shown until the controller writes the real count.
  scene.controller.trapActiveCountText->text = "0";
  Label(tally, Fill(158, 0, 12, 0), kLight.Sized(52).Left()).text =
      "/ " + std::to_string(TrapSceneController::kMaxActiveTraps);
}

}  // namespace

void BuildPlaceTrapScene() {
  BuildClearing();
  const PlayerScene frame = BuildPlayerScene();
  const TrapScene scene{frame, frame.gameManager.Add<TrapSceneController>()};
  WireController(scene.controller);
  // Replaces the crystal icon for this scene's SpriteManager, which the player frame has already
  // put on the game manager.
  scene.gameManager.Get<SpriteManager>()->moneySprites[SpriteManager::kCrystalIcon] =
      art::ItemSprite("Crystal");

  scene.AddRepository<ItemTrapRepository>().trapSceneController = scene.controller;
  scene.AddRepository<TrappingRepository>();
  scene.AddRepository<TrapListRepository>();
  scene.AddRepository<TrapClaimedRepository>();

  BuildTrapTray(scene);
  BuildTrapGuidance(scene);
  BuildTrapPopups(scene);
  // After the dummy popup, so that a claim that is never answered leaves the way out open.
  BuildTopRow(scene);
  BuildShareButton(scene);
}

}  // namespace wyldra::scenes
