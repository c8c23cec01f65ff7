/*
 * Puts the catching scene's controls on the HUD: exit, camera switch, sharing, incense badge, ring
 * counter and the button for buying rings. The UseRingRepository is made first because the exit
 * button, AppPaused and the buy button all share that one object. AppPaused and CheckingInsence
 * must already be on the game manager, since both are looked up and used at once.
 */
#include "art/items/Items.h"
#include "catching/camera/SwitchModeCamController.h"
#include "catching/encounter/CheckingInsence.h"
#include "catching/requests/UseRingRepository.h"
#include "scenes/catching/CatchScene.h"
#include "scenes/common/Sharing.h"
#include "scenes/kit/Kit.h"
#include "startup/AppPaused.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

void BuildIncenseTimer(GameObject& hud, CheckingInsence& incense) {
  GameObject& badge = Pill(hud, At(Alignment::Top, {280, 70}, {0, 152})).Object();
  badge.name = "Incense";
  kit::Portrait(badge, At(Alignment::Left, Vec2(104), {-24, 6})).sprite = art::ItemSprite("Incense");
  incense.imgIncense = badge;
  incense.durationText = Label(badge, Fill(80, 0, 20, 0), kLight);
}

}  // namespace

void BuildCatchHud(const CatchScene& scene) {
  UseRingRepository& exit = scene.AddRepository<UseRingRepository>();
  exit.ringCount = scene.rings;
  scene.ExitButton("UseRing").onClick.Add(exit, &UseRingRepository::UseRing);
  scene.gameManager.Get<AppPaused>()->useRing = exit;

  SideButton(scene.hud, "SwitchModeCamera", "camera", "Camera",
             At(Alignment::TopRight, kSideButtonSize, {0, kMargin}))
      .onClick.Add(scene.catcher.switchModeCamController, &SwitchModeCamController::SwitchModeCamera);
  BuildShareButton(scene);
  BuildIncenseTimer(scene.hud, scene.gameManager.Get<CheckingInsence>());

  scene.rings.ringCount = Counter(scene.hud, "ring", At(Alignment::BottomRight, {230, 90}, {kMargin, 60}));
  Button& buy = TextButton(scene.hud, "BuyRing", "Buy rings", Tone::Orange,
                           At(Alignment::Bottom, {500, 140}, {0, 220}), "shop");
  buy.onClick.Add(scene.rings, &RingCount::BuyRing);
  // One click makes two calls on two objects: BuyRing on the counter and UseRing on the same
  // repository that the exit button calls.
  buy.onClick.Add(exit, &UseRingRepository::UseRing);
  scene.rings.buttonBuyRing = buy.Object();
  // Starts hidden; RingCount holds the reference through which it can be shown.
  buy.Object().SetActive(false);
}

}  // namespace wyldra::scenes
