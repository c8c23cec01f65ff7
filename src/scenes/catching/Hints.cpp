/*
 * Builds the guidance over the catching view: timed notices, a tutorial, two banners, the walking
 * key and the pointer to the pet. BuildCatchHints first makes two groups whose visibility follows
 * the catcher's flags, petCanBeSpawn and isSpawned, and then hangs the hints under the group for
 * their moment or directly on the HUD. The objects that others must show or hide are handed to
 * PetCatchCanvasManager and ToturialCatchingPet. The Pedometer has to be on the game manager
 * before this runs, because the tutorial looks it up there.
 */
#include "catching/encounter/Pedometer.h"
#include "catching/panels/ToturialCatchingPet.h"
#include "platform/scene/Time.h"
#include "scenes/catching/CatchScene.h"
#include "scenes/catching/PetPointer.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/ShowWhile.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

/// Notices take turns in this one place, above the pet's head.
const Box kNoticeBox = At(Alignment::Top, {820, 140}, {0, 250});
/// Between the pet and the ring, and where the pet stood.
const Box kAppearedBox = At(Alignment::Bottom, {820, 140}, {0, 470});
const Box kGoneBox = Sized(820, 140);

/// Swings an arm or a leg about its top.
class Limb : public Component {
 public:
  explicit Limb(float degrees) : degrees(degrees) {}

  void Update() override {
    // One full swing a second: with 42 degrees the limb hangs straight at 0 s, is at 42 at 0.25 s
    // and at -42 at 0.75 s. All limbs read the same clock, which keeps them in step.
    Object().localRotation = Euler(0, 0, degrees * static_cast<float>(std::sin(2 * kPi * Time::Now())));
  }

 private:
  float degrees;
};

GameObject& BuildWalker(GameObject& parent, const Box& box) {
  GameObject& walker = Group(parent, "modelWalk", box);
  const auto limb = [&](Vec2 size, float drop, Color color, float degrees) {
    Pill(walker, At(Alignment::Top, size, {0, drop}), color).Object().Add<Limb>(degrees);
  };
  constexpr Vec2 kArm{30, 104}, kLeg{38, 130};
  // The arm and leg coloured by LipOf get opposite signs, 42 and -30, as do those coloured by
  // FaceOf, so they swing against each other as in a real walk.
  limb(kArm, 92, LipOf(Tone::Orange), 42);
  limb(kLeg, 164, LipOf(Tone::Blue), -30);
  limb(kLeg, 164, FaceOf(Tone::Blue), 30);
  Pill(walker, At(Alignment::Top, {68, 116}, {0, 80}), FaceOf(Tone::Red));
  Pill(walker, At(Alignment::Top, {80, 80}, {4, 0}), FaceOf(Tone::Orange));
  limb(kArm, 92, FaceOf(Tone::Orange), -42);
  return walker;
}

/// "Hold [W] to walk", for a phone that is a window.
void BuildWalkKey(GameObject& parent) {
  GameObject& pill = Pill(parent, At(Alignment::Bottom, {660, 130}, {0, 520})).Object();
  GameObject& key = Tile(pill, At(Alignment::Left, Vec2(96), {44, 0}), kCream).Object();
  Label(Pulse(key), Fill(), kHeading).text = "W";
  // The left inset of 156 clears the key, which ends at 44 + 96 = 140, by 16.
  Caption(pill, "Hold this key to walk", Fill(156, 8, 36, 8), kLight.Sized(46));
}

void BuildTutorial(const CatchScene& scene, GameObject& whileWalking, GameObject& whileThrowing) {
  ToturialCatchingPet& tutorial = scene.gameManager.Add<ToturialCatchingPet>();
  scene.catcher.toturialCatchingPet = tutorial;
  tutorial.pedometer = scene.gameManager.Get<Pedometer>();
  tutorial.step = Counter(scene.hud, "steps", At(Alignment::Top, {340, 84}, {0, 52}));

  GameObject& walk = Card(whileWalking, At(Alignment::Bottom, {760, 560}, {0, 690}));
  walk.name = "popupTutorialWalk";
  walk.SetActive(false);
  tutorial.popupTutorialWalk = walk;
  tutorial.modelWalk = BuildWalker(walk, At(Alignment::Top, {200, 300}, {0, 50}));
  Caption(walk, "Walk a few steps to find a wild pet!", BottomBand(150, 44, 50), kHeading.Sized(54));

  GameObject& swipe = Group(whileThrowing, "popupToturialSwipeRing");
  swipe.SetActive(false);
  tutorial.popupToturialSwipeRing = swipe;
  // Activated here, so that the group alone decides whether the hint is seen; the timed notices in
  // BuildCatchHints stay as Notice returns them.
  Notice(swipe, "SwipeHint", "ring", "Swipe up from the ring to throw it at the wild pet!", kNoticeBox)
      .SetActive(true);
  Glide(Icon(swipe, "hand", At(Alignment::Bottom, Vec2(170), {16, 130})).Object(), {0, 420});
}

GameObject& BuildBanner(GameObject& hud, std::string name, const std::string& key, Tone tone,
                        const Box& box) {
  GameObject& banner = Group(hud, std::move(name), box);
  // Hidden by scale and not by SetActive: the banner stays an active object and shows once its
  // scale is raised.
  banner.localScale = Vec3(0);
  Ribbon(banner, key, Fill(), tone);
  return banner;
}

}  // namespace

void BuildCatchHints(const CatchScene& scene) {
  // The conditions below outlive this call, so they copy this Ref instead of referring to a local.
  const Ref<PetCatchController> catcher = scene.catcher;
  // Notices run on timers; in these groups, one that events have overtaken is not seen.
  GameObject& whileWalking =
      ShowWhile(Group(scene.hud, "WhileWalking"), [catcher] { return catcher->petCanBeSpawn; });
  GameObject& whileThrowing =
      ShowWhile(Group(scene.hud, "WhileThrowing"), [catcher] { return catcher->isSpawned; });

  PetCatchCanvasManager& panels = scene.panels;
  panels.NotificationFootstepPopUp = Notice(whileWalking, "NotificationFootstepPopUp", "steps",
                                            "Keep walking to find more pets!", kNoticeBox);
  panels.NotificationPetAroundPopUp =
      Notice(whileThrowing, "NotificationPetAroundPopUp", "paw",
             "A wild pet is nearby! Swipe up to throw a ring at it.", kNoticeBox);
  // The banners hang from the HUD and not from a group, so a change in the catcher's flags does
  // not cut them short.
  panels.appearedText =
      BuildBanner(scene.hud, "appearedText", "A wild pet appeared!", Tone::Green, kAppearedBox);
  panels.dissapearedText =
      BuildBanner(scene.hud, "dissapearedText", "The pet wandered off", Tone::Orange, kGoneBox);

  BuildWalkKey(whileWalking);
  BuildTutorial(scene, whileWalking, whileThrowing);
  BuildPetPointer(scene.hud, catcher);
}

}  // namespace wyldra::scenes
