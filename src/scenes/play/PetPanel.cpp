/*
 * Builds the pet's information popup, the level-up reward, the refusal notice and the two counters
 * on the HUD. The widgets are handed to fields of PWPpetInformation, and the buttons call back
 * into its methods, so the game code fills in the values and opens and closes the popups.
 * BuildPetPanel adds the components first, because the builders write into them. One
 * TutorialPetLevelUp is shared by the panel and the counters.
 */
#include "art/Icons.h"
#include "collection/PetsLevelUpRepository.h"
#include "collection/TutorialPetLevelUp.h"
#include "play/PlayNames.h"
#include "play/panels/HealthAndExpProccess.h"
#include "play/panels/PWPpetInformation.h"
#include "play/pet/FloatingText.h"
#include "scenes/common/Sound.h"
#include "scenes/common/Templates.h"
#include "scenes/kit/Kit.h"
#include "scenes/play/PlayScene.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

// Height of a stat's row, shared by the facts, the costs and the gains so that they line up alike.
constexpr float kLine = 76;

void BuildStatLabels(const PlayScene& scene, TutorialPetLevelUp& tutorial) {
  HealthAndExpProccess& labels = scene.gameManager.Add<HealthAndExpProccess>();
  const auto counter = [&](const char* icon, float inset) -> Text& {
    return Counter(scene.hud, icon, At(Alignment::TopRight, kCounterSize, {inset, kCounterInset}));
  };
  // One counter and one margin further in than the health counter, which leaves a gap of kMargin
  // between the two.
  labels.exp = counter("experience", 2 * kMargin + kCounterSize.x);
  labels.health = counter("heart", kMargin);
  labels.tutorialPetLevelUp = tutorial;
}

void BuildFacts(GameObject& body, PWPpetInformation& panel) {
  GameObject& head = Group(body, "Head", High(340));
  // 380 square in a head 340 tall, so the sunburst reaches 20 past it above and below. The column
  // beside it starts at 420, which leaves 40 between them.
  GameObject& stage = Group(head, "Stage", At(Alignment::Left, Vec2(380)));
  Rays(stage, Fill());
  panel.petSprite = kit::Portrait(stage, Fill(10), "paw");
  // The level pill and two stats share this column, while the remaining facts go into the grid
  // under the head.
  GameObject& beside = Column(head, Fill(420, 30, 0, 0), 16);
  GameObject& level = Pill(beside, High(96), FaceOf(Tone::Violet)).Object();
  Caption(level, "Level", Fill(36, 0, 130, 0), kLight.Left());
  panel.petLevel = Label(level, Fill(240, 0, 36, 0), kLight.Sized(58).Right());
  panel.petRarity = Stat(beside, "star");
  panel.petHealth = Stat(beside, "heart");

  GameObject& facts = Grid(body, High(0), 2, {0, kLine}, 14);
  panel.petPower = Stat(facts, "power");
  panel.petSpeed = Stat(facts, "speed");
  panel.petWeight = Stat(facts, "weight");
  panel.petHeight = Stat(facts, "height");
  panel.currentExp = Stat(facts, "experience");
  panel.currentCrystals = Stat(facts, "crystal");
}

void BuildNextLevel(GameObject& body, PWPpetInformation& panel) {
  Caption(body, "The next level needs", High(56), kBody);
  GameObject& cost = EvenRow(body, High(kLine), 14);
  panel.expUp = Stat(cost, "experience");
  panel.crystalUp = Stat(cost, "crystal");

  Caption(body, "and brings", High(56), kBody);
  GameObject& gains = EvenRow(body, High(kLine), 14);
  // Puts two numbers into one stat: the stat's own text, and a green one at its right end. `sum`
  // must be set first, because the second label finds the stat through that text's parent.
  const auto gain = [&](const char* icon, Ref<Text>& sum, Ref<Text>& total) {
    sum = Stat(gains, icon);
    total = Label(*sum->Object().Parent(), At(Alignment::Right, {130, kLine}, {18, 0}),
                  kBody.Colored(LipOf(Tone::Green)).Right());
  };
  gain("power", panel.petPowerUp, panel.petEstimatePowerUp);
  gain("speed", panel.petSpeedUp, panel.petEstimateSpeedUp);
}

void BuildInformation(const PlayScene& scene, PWPpetInformation& panel) {
  const Popup popup = MakePopup(scene.canvas, "InforPopUp", "");
  // The panel gets the backdrop as well as the frame, here and in the other two popups, so that it
  // can show and hide the dimming itself.
  panel.inforBackground = popup.backdrop;
  panel.inforPopUp = popup.frame;
  popup.title.shrinkFirst = true;
  panel.PetName = popup.title;
  popup.CloseButton("CloseInforPopUp").onClick.Add(panel, &PWPpetInformation::CloseInforPopUp);
  BuildFacts(popup.body, panel);
  BuildNextLevel(popup.body, panel);
  Button& levelUp = popup.Action("LevelUpPet", "Level up");
  levelUp.onClick.Add(panel, &PWPpetInformation::LevelUpPet);

  Button& open = SideButton(scene.rightColumn, "OpenInforPopUp", "star", "My pet");
  open.onClick.Add(panel, &PWPpetInformation::OpenInforPopUp);
  // The hints are attached to the two buttons that the tutorial leads through, first the one that
  // opens the popup and then the one that levels up. Both buttons must therefore exist by now, and
  // the panel must already hold its tutorial.
  panel.tutorialPetLevelUp->tutInfor =
      PointAtBeside(open.Object(), "TutInfor", "Your pet is ready for the next level!");
  panel.tutorialPetLevelUp->tutLevelup =
      PointAt(levelUp.Object(), "TutLevelup", "Spend crystals to level it up.", Side::Below);
}

void BuildReward(const PlayScene& scene, PWPpetInformation& panel) {
  // TopPopup is 30 against the information popup's 20, so while this one is open it dims and
  // blocks that one too.
  const Popup popup = MakePopup(scene.canvas, "RewardPopUp", "LEVEL UP!", Layer::TopPopup);
  panel.rewardBackground = popup.backdrop;
  panel.rewardPopUp = popup.frame;
  ChimeWhenOpened(popup.frame, art::Sfx::Congratulation);
  // The level is a child of the star's picture, so it moves and scales with it. The 30 at its top
  // sets the number a little below the star's middle.
  panel.levelUpText = Label(popup.Prize("star").Object(), Fill(0, 30, 0, 0), {120, kWhite, 9});
  panel.rewardItem = BonusRow();
  panel.foodItemHolder = RewardShelf(popup.body);
  panel.expReward = RewardShelf(popup.body);
  panel.expIcon = art::Icon("experience");
  panel.goldIcon = art::Icon("gold");
  Button& close = popup.Action("CloseReward", "OK");
  close.onClick.Add(panel, &PWPpetInformation::CloseReward);
  // A pet whose species has no model here does not stand in the scene, and has no words to float.
  close.onClick.Add([] {
    // Looks for the pet at each click, not while the panel is being built, so it finds whichever
    // pet stands there at that moment.
    if (const Ref<FloatingText> words = FindOnPet<FloatingText>()) words->LevelUpFloating();
  });
}

void BuildRefusal(const PlayScene& scene, PWPpetInformation& panel) {
  // Its texts are fixed, so the panel needs just the frame and the backdrop. It shares the
  // reward's layer and likewise covers the information popup.
  const Popup popup =
      MakePopup(scene.canvas, "NotifyLevelUpFailedPopUp", "Notice", Layer::TopPopup, Tone::Orange);
  panel.notifyLevelUpFailedBackground = popup.backdrop;
  panel.notifyLevelUpFailedPopUp = popup.frame;
  popup.Prize("crystal", 240);
  popup.Message("Not yet! Food and toys give experience, and traps bring crystals.");
  popup.Action("CloseFailedReward", "OK").onClick.Add(panel, &PWPpetInformation::CloseFailedReward);
}

}  // namespace

void BuildPetPanel(const PlayScene& scene) {
  PWPpetInformation& panel = scene.gameManager.Add<PWPpetInformation>();
  // Must come before the builders: BuildStatLabels is given this component, and BuildInformation
  // writes its hints through the panel's reference to it.
  panel.tutorialPetLevelUp = scene.gameManager.Add<TutorialPetLevelUp>();
  scene.AddRepository<PetsLevelUpRepository>();
  BuildStatLabels(scene, panel.tutorialPetLevelUp);
  BuildInformation(scene, panel);
  BuildReward(scene, panel);
  BuildRefusal(scene, panel);
}

}  // namespace wyldra::scenes
