/*
 * Watches the texts that rise from a pet, the gains of a meal and the cheer of a level up, as they
 * show on screen. World canvases are projected through the main camera to pixel rectangles, which
 * can then be compared with the bubble, the counter and the screen edges. The checks are made
 * after each frame, so a clash that lasts a single frame is caught. The pet either eats in the
 * normal course of play or is set down by the test at chosen distances.
 */
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/PlayJourney.h"
#include "play/items/ItemUsing.h"
#include "play/panels/HealthAndExpProccess.h"
#include "play/pet/FloatingController.h"
#include "play/pet/FloatingText.h"
#include "play/pet/TextConversation.h"

namespace wyldra::test {
namespace {

using FloatingTexts = PlayJourney;

Rect Around(Rect a, Rect b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// Asking for emptiness first lets an empty rectangle stand for something that isn't there, such as
// the bubble before the pet speaks.
bool Overlap(Rect a, Rect b) { return !a.IsEmpty() && !b.IsEmpty() && !a.Intersection(b).IsEmpty(); }

/// Where a UI object on a world canvas shows, in screen pixels.
Rect SeenRect(const GameObject& object) {
  const GameObject* canvas = &object;
  // Climbs past nested canvases to the one in world space. The object has to be beneath such a
  // canvas, for the climb has no other end.
  while (!canvas->Get<Canvas>() || canvas->Get<Canvas>()->space != Canvas::Space::World)
    canvas = canvas->Parent();
  const Rect local = RectTransform::Of(const_cast<GameObject&>(object)).ScreenRect();
  // Turned inside out, so that the first corner replaces both bounds.
  Rect seen{Vec2(1e9f), Vec2(-1e9f)};
  // All four corners count: under perspective or on a turned canvas, two opposite ones needn't
  // hold the extremes.
  for (const Vec2 corner :
       {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 point(Camera::Main()->WorldToScreen(canvas->TransformPoint(Vec3(corner, 0))));
    seen = Around(seen, {point, point});
  }
  return seen;
}

/// The card and its tail.
Rect BubbleRect(const TextConversation& bubble) {
  const GameObject& card = *bubble.Object().FindChild("Canvas")->FindChild("Card");
  Rect seen = SeenRect(card);
  for (const GameObject* part : card.Children()) seen = Around(seen, SeenRect(*part));
  return seen;
}

std::string Describe(Rect rect) {
  return testing::PrintToString(std::vector{rect.min.x, rect.min.y, rect.max.x, rect.max.y});
}

class GainsOnShow : public FloatingTexts {
 protected:
  /// For a while, every frame: the gains on show neither overlap one another nor the bubble, and stay below
  /// the experience counter. Returns how many were on show at once, at most.
  int WatchGains(float seconds) {
    const GameObject& counter = *player.Find<HealthAndExpProccess>().exp->Object().Parent();
    const Rect counterRect = RectTransform::Of(const_cast<GameObject&>(counter)).ScreenRect();
    std::size_t most = 0;
    for (float time = 0; time < seconds; time += Time::DeltaTime()) {
      player.Frame();
      std::vector<Rect> gains;
      for (const Ref<FloatingController>& gain : FindAllByType<FloatingController>()) {
        gains.push_back(SeenRect(*gain->Object().FindChild("Canvas")));
      }
      most = std::max(most, gains.size());
      const auto bubble = FindByType<TextConversation>();
      const Rect bubbleRect = bubble ? BubbleRect(*bubble) : Rect{};
      for (std::size_t i = 0; i < gains.size(); ++i) {
        EXPECT_FALSE(Overlap(gains[i], bubbleRect))
            << Describe(gains[i]) << " and the bubble " << Describe(bubbleRect);
        EXPECT_FALSE(Overlap(gains[i], counterRect)) << Describe(gains[i]) << " and the counter";
        // Stricter than the overlap check: a gain beside the counter but level with it fails as
        // well.
        EXPECT_LT(gains[i].max.y, counterRect.min.y) << Describe(gains[i]);
        for (std::size_t j = 0; j < i; ++j) {
          EXPECT_FALSE(Overlap(gains[i], gains[j])) << Describe(gains[i]) << " and " << Describe(gains[j]);
        }
      }
      // Stops at the first bad frame, so that one clash isn't reported again on each frame after
      // it. The count returned then covers just the frames seen so far.
      if (testing::Test::HasFailure()) break;
    }
    return static_cast<int>(most);
  }
};

TEST_F(GainsOnShow, EachGainOfAMealHasARowOfItsOwnWhileThePetRunsBackAndAnswersTheBell) {
  Enter();
  // A short throw and a long one: the pet eats near and far.
  for (const float swipe : {300.f, 1200.f}) {
    SCOPED_TRACE(testing::Message() << "a swipe of " << swipe << " px");
    PickFood(player, "Apple");
    ThrowItem(player, {0, swipe}, 0.1f);
    WaitForState(PetState::kEatFood);
    WaitForState(PetState::kMoveToPlayerStart, 3);
    // The bell is rung while the pet is still running back, so that the answer's bubble shares the
    // screen with the gains.
    player.Tap("BellButton");
    EXPECT_EQ(WatchGains(2.2f), 4);
    WaitForPetToComeBack(player);
  }
}

TEST_F(GainsOnShow, SixGainsAtOnceStayApartNearAndFar) {
  Enter();
  ItemUsing& item = *ItemUsing::instance;
  // Six values set, six gains expected; a loss such as -20 counts too.
  item.power = "5", item.speed = "5", item.hieght = "10", item.wiegh = "-20", item.health = "100",
  item.exp = "120";
  struct Spot {
    float ahead, aside;
  };
  for (const Spot spot : {Spot{3, 0}, Spot{4.2f, 0.6f}, Spot{10, -2.5f}, Spot{18, 0}}) {
    SCOPED_TRACE(testing::Message() << spot.ahead << " ahead and " << spot.aside << " aside");
    PetEatController& pet = Pet();
    pet.SetEnabled(false);
    const GameObject& camera = Camera::Main()->Object();
    // The camera's view is flattened before it is normalised, so that 10 ahead means 10 along the
    // ground even if it looks down.
    const Vec3 ground = WithY(camera.Position() + spot.ahead * Normalized(WithY(camera.Forward(), 0)), 0);
    pet.Object().SetPosition(ground + spot.aside * kRight);
    pet.speech.AnswerBell(pet.Object());
    pet.Object().Get<FloatingText>()->InstantiateFloating(0);
    EXPECT_EQ(WatchGains(2.2f), 6);
    // Lets the gains and the bubble go, so that they aren't met again at the next spot.
    player.Wait(4);
  }
}

TEST_F(FloatingTexts, ALevelUpRisesNoHigherThanTheCountersAndStaysWholeOnScreen) {
  Enter();
  const GameObject& counter = *player.Find<HealthAndExpProccess>().exp->Object().Parent();
  const Rect counterRect = RectTransform::Of(const_cast<GameObject&>(counter)).ScreenRect();
  for (const float aside : {0.f, 2.5f}) {
    SCOPED_TRACE(testing::Message() << aside << " aside");
    PetEatController& pet = Pet();
    pet.SetEnabled(false);
    const GameObject& camera = Camera::Main()->Object();
    pet.Object().SetPosition(WithY(camera.Position() + 3.f * Normalized(WithY(camera.Forward(), 0)), 0) +
                             aside * kRight);
    pet.Object().Get<FloatingText>()->LevelUpFloating();
    bool seen = false;
    for (float time = 0; time < 2.2f && !testing::Test::HasFailure(); time += Time::DeltaTime()) {
      player.Frame();
      const Ref<GameObject> cheer = FindByName("Cheer");
      // The cheer may not be there on a given frame. `seen` keeps the test from passing without a
      // check if it never comes.
      if (!cheer) continue;
      seen = true;
      const Rect rect = SeenRect(*cheer->FindChild("Canvas"));
      EXPECT_LT(rect.max.y, counterRect.min.y) << Describe(rect) << " at " << time << " s";
      EXPECT_GE(rect.min.x, 0) << Describe(rect);
      EXPECT_LE(rect.max.x, Screen::kSize.x) << Describe(rect);
    }
    EXPECT_TRUE(seen);
    player.Wait(1);
  }
}

}  // namespace
}  // namespace wyldra::test
