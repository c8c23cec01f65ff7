/*
 * Shows at most one line of advice at a time, and builds the tutorial that silences it.
 * BuildTrapGuidance puts a NextStepKeeper on the HUD and gives it the controller, the tutorial and
 * six notices. The keeper then decides afresh each frame from their current state, so nobody has
 * to announce a change. SayThatTheSpotIsTaken is the exception: it looks the keeper up and sets a
 * deadline on it, so the guidance must have been built before.
 */
#include <algorithm>

#include "platform/ui/GroupOpacity.h"
#include "platform/ui/RectTransform.h"
#include "scenes/traps/TrapScene.h"
#include "traps/TutorialSetTrap.h"
#include "traps/placed/ActiveTrapController.h"
#include "traps/requests/ItemTrapRepository.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

/// Shows the one notice that fits the moment, unless the tutorial is speaking.
class NextStepKeeper : public Component {
 public:
  Ref<TrapSceneController> controller;
  Ref<TutorialSetTrap> tutorial;
  Ref<GameObject> taken, ready, full, soldOut, choose, swipe;
  double takenUntil = 0;
  /// The next trap that is set ends that notice early.
  int standingWhenTaken = 0;

  void LateUpdate() override {
    // An empty result equals none of the notices, so all six are hidden.
    const Ref<GameObject> shown = NextStep();
    for (const Ref<GameObject>& notice : {taken, ready, full, soldOut, choose, swipe})
      notice->SetActive(notice == shown);
  }

 private:
  // The order of the tests is the order of importance. With all places filled and one trap ready,
  // for example, the player is told to tap it, not to come back later.
  Ref<GameObject> NextStep() const {
    if (tutorial->tutSwipeRing->IsActive() || tutorial->tutClaimTrap->IsActive()) return {};
    // With two traps standing when the throw failed, a third one set makes the counts differ and
    // ends the notice before its time.
    if (!Time::HasReached(takenUntil) && controller->TrapActiveCount == standingWhenTaken) return taken;
    const auto isReady = [](const ActiveTrapController& trap) { return trap.hasTimed && !trap.IsClaimed(); };
    if (std::ranges::any_of(FindAllByType<ActiveTrapController>(), isReady)) return ready;
    if (!controller->HasRoomForTrap()) return full;
    // Without a good response the counts are not consulted, so nothing is said about the supply.
    if (!ItemTrapRepository::Instance->response.IsOk()) return {};
    // The count itself serves as the test: zero is false, so this holds when every kind is at
    // zero.
    if (std::ranges::none_of(controller->supplies, &TrapSupply::trapNumClient)) return soldOut;
    const TrapSupply* selected = controller->SupplyOf(controller->trapName);
    // The lookup may find nothing, which leads to the same advice as a selected kind that has run
    // out.
    return selected && selected->trapNumClient > 0 ? swipe : choose;
  }
};

TutorialSetTrap& BuildTutorial(const TrapScene& scene) {
  constexpr float kOverNormalTrap = -300;
  TutorialSetTrap& tutorial = scene.gameManager.Add<TutorialSetTrap>();
  tutorial.tutSwipeRing = ShowGesture(
      scene.hud, "TutSwipeRing", "Traps catch pets while you are away. Touch one and swipe it up!",
      Gesture::SwipeUp, At(Alignment::Bottom, {900, 190}, {0, 680}), kOverNormalTrap);

  const Popup popup = MakePopup(scene.canvas, "TutClaimTrap", "Trap set!", Layer::Popup, Tone::Orange);
  popup.OpenByShowing();
  // The trap that it speaks of stays in plain view.
  popup.backdrop.Add<GroupOpacity>().opacity = 0.2f;
  // Moves the frame to the bottom centre and keeps its size.
  RectTransform::Of(popup.frame).Place({0.5f, 0}, {0, kMargin}, RectTransform::Of(popup.frame).size);
  popup.Message("Come back when the timer has run out, and tap the trap to see who is inside.", 190);
  popup.Action("CloseTutClaimTrap", "OK").onClick.Add(tutorial, &TutorialSetTrap::CloseTutClaimTrap);
  tutorial.tutClaimTrap = popup.frame;
  return tutorial;
}

}  // namespace

void SayThatTheSpotIsTaken() {
  constexpr float kSeconds = 4;
  NextStepKeeper& keeper = FindByType<NextStepKeeper>();
  keeper.takenUntil = Time::Now() + kSeconds;
  // NextStep compares the count with this one. Another call starts the four seconds again.
  keeper.standingWhenTaken = keeper.controller->TrapActiveCount;
}

void BuildTrapGuidance(const TrapScene& scene) {
  NextStepKeeper& keeper = scene.hud.Add<NextStepKeeper>();
  keeper.controller = scene.controller;
  keeper.tutorial = BuildTutorial(scene);

  // All notices share one box, which is why only one may be active.
  const auto notice = [&](const char* icon, const char* key) -> GameObject& {
    return Notice(scene.hud, "NextStep", icon, key, At(Alignment::Top, {860, 136}, {0, 196}));
  };
  keeper.taken = notice("trap", "That spot is taken. Aim for a free one!");
  keeper.ready = notice("paw", "A trap is ready. Tap it!");
  // Spells out the number, so it has to be changed together with the limit behind HasRoomForTrap.
  keeper.full = notice("clock", "All three traps are set. Come back later!");
  keeper.soldOut = notice("shop", "No traps left. Tap one to visit the shop.");
  keeper.choose = notice("trap", "Tap a trap below to choose it.");
  keeper.swipe = notice("hand", "Swipe up to throw it!");
}

}  // namespace wyldra::scenes
