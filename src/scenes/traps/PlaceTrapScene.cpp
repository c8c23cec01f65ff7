#include "art/items/Items.h"
#include "core/helpers/SpriteManager.h"
#include "platform/physics/Collider.h"
#include "scenes/common/Sharing.h"
#include "scenes/common/Sound.h"
#include "scenes/common/Stage.h"
#include "scenes/traps/Lanes.h"
#include "scenes/traps/PlacedTrap.h"
#include "scenes/traps/TrapScene.h"
#include "traps/requests/ItemTrapRepository.h"
#include "traps/requests/TrapClaimedRepository.h"
#include "traps/requests/TrapListRepository.h"
#include "traps/requests/TrappingRepository.h"
#include "traps/throwing/TrapThrowing.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

/// High enough to see the ground between the tray and the trees.
constexpr Vec3 kEye{0, 5, -8};
constexpr float kEyePitchDegrees = 23;
constexpr Vec3 kGroundSize{200, 2, 200};

constexpr int kSpawnPoints = 10;
/// Only a server that allows more traps than the game fills a second row.
constexpr float kFirstRowZ = 2, kRowSpacing = 4;

/// Outside the hub, the player record does not refresh its displays by itself.
class WalletKeeper : public Component {
  void LateUpdate() override { UserInforRepository::Instance->GetGoldAndDiamond(); }
};

void BuildClearing() {
  GameObject& ground = GameObject::Create("Ground");
  ground.tag = TrapThrowing::kGroundTag;
  ground.localPosition.y = -kGroundSize.y / 2;
  ground.Add<BoxCollider>().size = kGroundSize;

  GameObject& camera = BuildWorld(art::Place::Clearing);
  camera.localPosition = kEye;
  camera.localRotation = Euler(kEyePitchDegrees, 0, 0);
}

void WireController(TrapSceneController& controller) {
  controller.trapSceneSource = AddSound(controller.Object());
  controller.trapSpawnSound = art::Sound(art::Sfx::TrapSpawn);
  for (TrapSupply& supply : controller.supplies) supply.trapActive = PlacedTrap(supply.kind);
  for (int i = 0; i < kSpawnPoints; ++i) {
    const int row = i / kLaneCount;
    GameObject& point = GameObject::Create("SpawnPosition");
    point.localPosition = LanePoint(i % kLaneCount, kFirstRowZ + row * kRowSpacing);
    controller.SpawnPosition.push_back(point);
  }
}

void BuildTopRow(const TrapScene& scene) {
  scene.ExitButton("GoToLoadingScene")
      .onClick.Add(scene.transition, &TransitionBetwenScenes::GoToLoadingScene);

  constexpr float kTop = kMargin + 20, kHeight = 88;
  scene.player.diamond.push_back(
      Counter(scene.hud, "diamond", At(Alignment::TopRight, {240, kHeight}, {kMargin, kTop})));
  scene.hud.Add<WalletKeeper>();

  GameObject& tally =
      Pill(scene.hud, At(Alignment::TopRight, {270, kHeight}, {kMargin + 280, kTop})).Object();
  Icon(tally, "trap", At(Alignment::Left, Vec2(kHeight + 16), {-8, 0}));
  scene.controller.trapActiveCountText = Label(tally, Fill(96, 0, 124, 0), kLight.Sized(52).Right());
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
