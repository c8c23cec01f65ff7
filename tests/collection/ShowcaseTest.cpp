/*
 * Exercises the hub's pedestal, where sideways swipes or the arrows move through the owned pets
 * and the model, coat and labels follow. Several tests change the owned list or its entries
 * directly and then let frames pass, as a reload would. PetSelection holds the current choice, so
 * model and labels are checked together to catch one lagging behind the other.
 */
#include <set>

#include "collection/CollectionFixture.h"
#include "collection/showcase/MainPetController.h"
#include "collection/showcase/PetController.h"
#include "collection/showcase/PetSelection.h"
#include "core/SceneNames.h"
#include "platform/animation/Animation.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/RectTransform.h"
#include "support/CatchSteps.h"

namespace wyldra::test {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShowcaseTest : public CollectionFixture {
 protected:
  // The default start lies clear of the card, where a swipe would not count.
  void SwipeBy(float x, float y = 0, Vec2 from = {540, 1100}) { player.Swipe(from, from + Vec2(x, y), 0.2f); }

  // Model names join class and rarity, as in "Dog_Common", so one comparison covers both.
  std::vector<std::string> Models() {
    std::vector<std::string> names;
    for (const auto& pet : FindAllByTag("Pet")) names.push_back(pet->name);
    return names;
  }

  PetSelection& selection = player.Find<PetSelection>();
};

TEST_F(ShowcaseTest, EachSidewaysSwipeChangesThePetOnceAndWrapsAround) {
  EXPECT_THAT(Models(), ElementsAre("Dog_Common"));
  // A swipe to the right goes back one pet, so from the first it wraps to the last.
  SwipeBy(400);
  EXPECT_THAT(Models(), ElementsAre("Dragon_Epic"));
  EXPECT_TRUE(player.Sees("- Epic"));
  EXPECT_EQ(selection.petRarity->color, Color::Hex(0xf24ffa));
  SwipeBy(-400);
  EXPECT_THAT(Models(), ElementsAre("Dog_Common"));

  // All three go left, so if one were accepted the Elephant, next in the list, would appear.
  SwipeBy(-60);
  SwipeBy(-200, 600);
  SwipeBy(-400, 0, {700, 480});
  EXPECT_THAT(Models(), ElementsAre("Dog_Common")) << "too short, upwards first, and begun on the card";
}

TEST_F(ShowcaseTest, APetArrivesInItsCoatAndFindsOtherThingsToDo) {
  selection.ChangeNextPet();
  EXPECT_EQ(player.Find<MainPetController>().bodyMesh->material->mainTexture->name, "Earth");

  std::set<std::string> clips;
  // The clip is sampled every 4.1 seconds, and 30 samples give each of the five a good chance to
  // turn up. The set drops repeats and sorts them.
  for (int draw = 0; draw < 30; ++draw) {
    player.Wait(4.1f);
    clips.emplace(player.Find<Animation>().CurrentClip());
  }
  EXPECT_THAT(clips, ElementsAre("Idle", "Sleep", "Stand", "Surprise", "Walk"));
}

TEST_F(ShowcaseTest, OnlyADeerAlsoTakesItsElementsMaterial) {
  // Dog and Deer are given elements so that material and texture can be told apart: the Deer takes
  // both from Wood, while the Dog keeps the Fire material and changes just its texture to Water.
  Owned()[0].element = "Water";
  Owned()[1].classPets = "Deer";
  Owned()[1].rarity = "Rare";
  Owned()[1].element = "Wood";
  const auto coat = [&] {
    // A frame must pass before the coat is read, so that a pet just chosen has been dressed.
    player.Frame();
    const Material& material = *player.Find<MainPetController>().bodyMesh->material;
    return material.name + " " + material.mainTexture->name;
  };
  selection.ChangeNextPet();
  EXPECT_THAT(Models(), ElementsAre("Deer_Rare"));
  EXPECT_EQ(coat(), "Wood Wood");
  selection.ChangePreviousPet();
  EXPECT_THAT(Models(), ElementsAre("Dog_Common"));
  EXPECT_EQ(coat(), "Fire Water") << "the template's material, in the element's texture";
}

TEST_F(ShowcaseTest, APetControllerKeepsTheModelStanding) {
  // Switched off so that it cannot start clips of its own and hide what PetController does.
  player.Find<MainPetController>().SetEnabled(false);
  Animation& animation = player.Find<Animation>();
  // Starts from the wrong clip and the wrong wrap mode, so both must be put right.
  animation.wrapMode = WrapMode::Once;
  animation.CrossFade("Sleep");
  GameObject::Create("Keeper").Add<PetController>();
  player.Wait(10);
  EXPECT_EQ(animation.CurrentClip(), "Stand");
  EXPECT_EQ(animation.wrapMode, WrapMode::Loop);
}

TEST_F(ShowcaseTest, TheArrowsAndTheMeasurementsCoverNoButtonEvenUnderABanner) {
  // Run twice, without and with a banner, because the banner may push the layout together.
  const auto expectAllInReach = [&] {
    player.Tap("ButtonInforPetInMain");
    player.Wait(1);
    EXPECT_TRUE(player.Sees("Weight: "));
    for (const char* button : {"DoShared", "OpenWebviewPopup", "ChangePreviousPet", "ChangeNextPet"}) {
      EXPECT_TRUE(player.CanTap(button)) << button;
    }
    const auto box = [](const char* name) { return RectTransform::Of(FindByName(name)).ScreenRect(); };
    const Rect share = box("DoShared"), arrow = box("ChangePreviousPet");
    // The share button must lie wholly above the arrow or wholly to its left. Edges may touch, but
    // the rectangles may not overlap.
    EXPECT_TRUE(share.min.y >= arrow.max.y || share.max.x <= arrow.min.x);
  };
  expectAllInReach();

  EnterCatchScene(player);
  player.WaitUntil([&] { return player.CanTap("OpenAdvert"); });
  Scenes::Load(kMainScene);
  player.Wait(1);
  // Without the banner still up in the hub, the second pass would repeat the first and prove
  // nothing.
  ASSERT_TRUE(player.CanTap("OpenAdvert"));
  expectAllInReach();
}

TEST_F(ShowcaseTest, AnUnknownPetHasLabelsButNoModel) {
  Owned()[0].classPets = "Unicorn";
  Owned()[0].rarity = "Mythic";
  // An unknown element, unlike an unknown class, still leaves the pet its model.
  Owned()[1].element = "Air";
  SwipeBy(-400);
  EXPECT_THAT(Models(), ElementsAre("Elephant_Uncommon"));
  SwipeBy(400);
  EXPECT_THAT(Models(), IsEmpty());
  EXPECT_TRUE(player.Sees("- Mythic"));
  // A rarity without a colour of its own falls back to this one.
  EXPECT_EQ(selection.petRarity->color, Color::Hex(0x67ddff));
  OpenStorage(player);
  OpenPet(player, 0);
  EXPECT_TRUE(player.Sees("Rarity: Mythic"));
}

TEST_F(ShowcaseTest, AfterAReloadThePedestalHoldsThePetWhoseLabelsShow) {
  // Kept to compare identity, since a model that was rebuilt would have the same name.
  const Ref<GameObject> dog = FindAllByTag("Pet").front();
  Owned()[0].name = "Biscuit";
  player.Frame();
  EXPECT_EQ(selection.petName->text, "Biscuit");
  EXPECT_EQ(FindAllByTag("Pet").front(), dog) << "the same pet keeps its model";

  // The first place now belongs to the Elephant, so the model has to change though the position
  // does not.
  Owned().erase(Owned().begin());
  player.Frame();
  EXPECT_THAT(Models(), ElementsAre("Elephant_Uncommon"));
  EXPECT_EQ(selection.petName->text, "Elephant");

  SwipeBy(400);
  ASSERT_THAT(Models(), ElementsAre("Dragon_Epic"));
  // Dragon stood third of three. With two left its place is gone, and the choice falls back to the
  // new last pet.
  Owned().pop_back();
  player.Frame();
  EXPECT_THAT(Models(), ElementsAre("Raccoon_Rare")) << "the list has grown too short for the dragon's place";
  EXPECT_EQ(selection.petName->text, "Raccoon");

  Owned().clear();
  player.Frame();
  EXPECT_THAT(Models(), IsEmpty());
  // With no pets there is nothing to wrap around to, so swipes both ways must be harmless.
  SwipeBy(400);
  SwipeBy(-400);
  EXPECT_THAT(Models(), IsEmpty());
  EXPECT_TRUE(player.Sees("No pets yet"));
  EXPECT_FALSE(player.Sees("Raccoon"));
  EXPECT_FALSE(player.Sees("- Rare"));
}

}  // namespace

}  // namespace wyldra::test
