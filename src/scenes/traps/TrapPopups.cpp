/*
 * Builds the popups of the trap scene and connects them both ways with one PlaceTrapUIManager: the
 * manager receives their frames, texts and sounds, and their buttons call its methods. A win takes
 * two popups in a row, congratulation and then reward, while a loss takes one. Nothing here
 * decides when a popup opens.
 */
#include "art/items/Items.h"
#include "core/popups/itemRewardController.h"
#include "scenes/common/CongratulationPopup.h"
#include "scenes/common/Sound.h"
#include "scenes/traps/TrapScene.h"
#include "traps/placed/PlaceTrapUIManager.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr float kPrizeHeight = 380;

GameObject& BuildDummy(GameObject& hud) {
  GameObject& dummy = Group(hud, "DummyPopUp", Fill(0, -200, 0, 0));
  // Fully transparent, yet it catches touches, so nothing beneath it can be tapped while the
  // spinner turns.
  Paint(dummy, nullptr, kWhite.WithAlpha(0)).blocksTouches = true;
  Spinner(dummy, Square(160));
  dummy.SetActive(false);
  return dummy;
}

void BuildTimeCheck(GameObject& canvas, PlaceTrapUIManager& ui) {
  const Popup popup = MakePopup(canvas, "TimeCheckPopUp", "Not ready yet", Layer::Popup, Tone::Orange);
  ui.timeCheckPopUp = popup.frame;
  popup.CloseButton("CloseTimeCheckPopUp").onClick.Add(ui, &PlaceTrapUIManager::CloseTimeCheckPopUp);
  popup.Prize("clock", 300);
  popup.Message("Wait for the timer, or open this trap now for diamonds.", 140);

  GameObject& price = Tile(Row(popup.body, High(120)), Sized(300, 120)).Object();
  Icon(price, "diamond", At(Alignment::Left, {92, 92}, {36, 0}));
  // Despite its name, this text stands in the price tile, beside the diamond. It starts at 130,
  // past the icon's end at 36 + 92 = 128.
  ui.checkTimeText = Label(price, Fill(130, 0, 20, 0), kHeading);
  popup.Action("ClaimTrapByDiamond", "Open now").onClick.Add(ui, &PlaceTrapUIManager::ClaimTrapByDiamond);
}

/// The one reward of a trap, large on a sunburst.
void DressCrystalRow(GameObject& object) {
  itemRewardController& row = object.Add<itemRewardController>();
  // Rays and portrait share a centre: 456 high from -38 and 304 high from 38 both have their
  // middle at 190.
  Rays(object, At(Alignment::Top, Vec2(kPrizeHeight * 1.2f), {0, -kPrizeHeight * 0.1f}));
  row.itemRewardIcon =
      kit::Portrait(object, At(Alignment::Top, Vec2(kPrizeHeight * 0.8f), {0, kPrizeHeight * 0.1f}));
  row.itemRewardAmountText = Label(object, BottomBand(100), kHeading.Sized(84));
}

void BuildWin(GameObject& canvas, PlaceTrapUIManager& ui) {
  const Popup congratulation = BuildCongratulationPopup(canvas, ui);
  ui.congratulationPopUp = congratulation.frame;
  // The first popup's button leads on to the second, so the reward is seen only after the
  // congratulation.
  congratulation.Action("CloseCongratulationPopUpAndOpenItemRewardPopUp", "Continue")
      .onClick.Add(ui, &PlaceTrapUIManager::CloseCongratulationPopUpAndOpenItemRewardPopUp);

  const Popup reward = MakePopup(canvas, "RewardedItemPopUp", "Rewards", Layer::TopPopup);
  ui.rewardedItemPopUp = reward.frame;
  // The extra 110 leaves room below the prize for the band of 100 that holds the amount.
  ui.itemRewardContent = Group(reward.body, "ItemRewardContent", High(kPrizeHeight + 110));
  // A template: DressCrystalRow runs when a row is made from it, not here.
  ui.itemRewardButton = {"Reward", DressCrystalRow};
  reward.Message("Crystals level up your pets.", 120);
  reward.Action("CloseItemRewardPopUp", "Collect").onClick.Add(ui, &PlaceTrapUIManager::CloseItemRewardPopUp);
}

void BuildLoss(GameObject& canvas, PlaceTrapUIManager& ui) {
  const Popup popup = MakePopup(canvas, "CatchFailedPopUp", "Empty!", Layer::TopPopup, Tone::Blue);
  ui.catchFailedPopUp = popup.frame;
  // Shows the first kind's picture, whichever trap turned out empty.
  kit::Portrait(popup.body, High(kPrizeHeight)).sprite = art::ItemSprite(kTrapKinds.front().itemName);
  popup.Message("No pet took the bait this time. Try another trap!", 140);
  popup.Action("closeCatchfailedPopUp", "OK").onClick.Add(ui, &PlaceTrapUIManager::closeCatchfailedPopUp);
}

}  // namespace

void BuildTrapPopups(const TrapScene& scene) {
  // Comes first, since the builders below store their parts in it and bind buttons to it.
  PlaceTrapUIManager& ui = scene.canvas.Add<PlaceTrapUIManager>();
  ui.UIAudioSource = AddSound(scene.canvas);
  ui.congratulationSound = art::Sound(art::Sfx::Congratulation);
  ui.OpenSound = art::Sound(art::Sfx::PopupOpen);
  ui.CloseSound = art::Sound(art::Sfx::PopupClose);
  // Goes on the HUD, unlike the popups, which go on the canvas.
  ui.dummyPopUp = BuildDummy(scene.hud);
  BuildTimeCheck(scene.canvas, ui);
  BuildWin(scene.canvas, ui);
  BuildLoss(scene.canvas, ui);
}

}  // namespace wyldra::scenes
