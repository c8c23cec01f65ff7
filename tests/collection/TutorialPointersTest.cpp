/*
 * Checks when the tutorial's pointers appear: those in the hub, which depend on saved progress and
 * the player's level, and those that lead to a level-up. The hub cases go through real scene
 * loads, while the level-up tutorial is built by hand and called directly.
 */
#include "collection/CollectionFixture.h"
#include "collection/TutorialPetLevelUp.h"
#include "core/SceneNames.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/player/UserInforRepository.h"
#include "platform/scene/Scenes.h"

namespace wyldra::test {

namespace {

using TutorialPointersTest = CollectionFixture;

TEST_F(TutorialPointersTest, EachHubPointerAppearsByItselfInItsTurn) {
  // Joins the names of the pointers found, so two at once give a longer string that matches no
  // expected value.
  const auto shown = [] {
    std::string names;
    for (const char* name : {"clickPetCap", "clickPlayWithPet", "clickTrap", "clickBattle"}) {
      if (FindByName(name)) names += name;
    }
    return names;
  };
  // Progress is tried out of order on purpose. Uncaught pets come first even with the rest done,
  // and a catching value of 2 shows nothing although the other two are 0.
  const struct {
    int catching, playing, trapping;
    const char* pointer;
  } cases[] = {{0, 1, 1, "clickPetCap"},
               {1, 0, 0, "clickPlayWithPet"},
               {1, 1, 0, "clickTrap"},
               {2, 0, 0, ""},
               {1, 1, 1, ""}};
  GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  for (const auto& [catching, playing, trapping, pointer] : cases) {
    // Saved before the scene loads, so the hub starts with this progress.
    prefs.SaveToturialCatchPet(catching);
    prefs.SaveToturialPlayWithPet(playing);
    prefs.SaveToturialPetTrap(trapping);
    Scenes::Load(kMainScene);
    player.Wait(0.5f);
    EXPECT_EQ(shown(), pointer);
  }

  // The last case left the three steps at 1, so the level alone decides now. The scene is not
  // loaded again, so the pointer must appear while it runs.
  for (const int level : {4, 5}) {
    UserInforRepository::Instance->userInfor->level = level;
    player.Wait(1);
    EXPECT_EQ(shown(), level == 5 ? "clickBattle" : "");
  }
}

TEST_F(TutorialPointersTest, TheLevelUpPointersComeInOrderUntilALevelUp) {
  TutorialPetLevelUp& tutorial = GameObject::Create("Tutorial").Add<TutorialPetLevelUp>();
  for (auto* pointer : {&tutorial.tutInfor, &tutorial.tutLevelup, &tutorial.tutNotificationAffterBattle}) {
    *pointer = GameObject::Create("Pointer");
    (*pointer)->SetActive(false);
  }
  // One short of the 50 needed. Closing the first pointer must not bring up the second when the
  // first was never shown.
  tutorial.CheckLevelUp(50, 49);
  tutorial.CloseTutInfor();
  EXPECT_FALSE(tutorial.tutInfor->IsActive() || tutorial.tutLevelup->IsActive());
  // Reaching the amount exactly is enough.
  tutorial.CheckLevelUp(50, 50);
  EXPECT_TRUE(tutorial.tutInfor->IsActive());
  tutorial.CloseTutInfor();
  EXPECT_TRUE(!tutorial.tutInfor->IsActive() && tutorial.tutLevelup->IsActive());

  // The notification opens the first time and stays away the second.
  for (const bool isFirst : {true, false}) {
    tutorial.OpenNotiPetLevelUp();
    EXPECT_EQ(tutorial.tutNotificationAffterBattle->IsActive(), isFirst);
    tutorial.CloseNotiPetLevelUp();
  }

  TutorialPetLevelUp::Finish();
  // 80 is well above 50, so it is the finished tutorial that keeps the pointer hidden.
  tutorial.CheckLevelUp(50, 80);
  EXPECT_FALSE(tutorial.tutInfor->IsActive());
}

}  // namespace

}  // namespace wyldra::test
