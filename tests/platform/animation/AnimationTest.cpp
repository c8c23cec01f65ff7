/*
 * Tests clip blending, bone skinning and the state machine of the animator. Time moves only
 * through Runtime::Frame, so every expected position can be worked out from the number of frames.
 * The two clips move one bone along ranges that do not overlap, which lets a single x value tell
 * which clip plays, how far it has come and how much it is blended.
 */
#include "platform/animation/Animation.h"

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/scene/Runtime.h"

namespace wyldra {
namespace {

constexpr float kTolerance = 1e-3f;

// Takes the root bone from x = start to start + 1 in a second.
AnimationClipRef Slide(const char* name, float start) {
  return MakeClip({name, 1, [start](float phase, Pose& pose) { pose[0].position.x = start + phase; }});
}

class AnimationTest : public testing::Test {
 protected:
  AnimationTest() {
    animation.skeleton = std::make_shared<Skeleton>(Skeleton{{{"Root"}}});
    animation.clips = {Slide("Walk", 0), Slide("Die", 10)};
  }
  // Asks for the clip every frame, as the game does.
  float CrossFadeFor(const char* clip, int tenths) {
    for (int i = 0; i < tenths; ++i) {
      animation.CrossFade(clip, 0.4f);
      runtime.Frame(0.1f);
    }
    return X();
  }
  float X() const { return animation.Bones()[0][3].x; }

  // Declared before the animation, because members are initialised in this order and the object is
  // created while the runtime exists.
  Runtime runtime;
  Animation& animation = GameObject::Create("Pet").Add<Animation>();
};

TEST_F(AnimationTest, ARepeatedCrossFadeNeitherRestartsNorStopsALoop) {
  // 13 frames make 1.3 s, which a one-second loop wraps to 0.3. Restarting on each call would keep
  // x near the start.
  EXPECT_NEAR(CrossFadeFor("Walk", 13), 0.3f, kTolerance);
  EXPECT_FALSE(animation.CrossFade("Fly"));
  EXPECT_TRUE(animation.IsPlaying("Walk"));
}

TEST_F(AnimationTest, AOnceClipBlendsInOverARunningLoopAndHoldsUntilPlayedAgain) {
  CrossFadeFor("Walk", 9);
  animation.wrapMode = WrapMode::Once;
  // Walk has run 1.1 s and wrapped to 0.1, although the mode is now Once, so a clip keeps the mode
  // it started with. Die is at 10.2, and 0.2 s of the 0.4 s fade weighs both by half.
  EXPECT_NEAR(CrossFadeFor("Die", 2), (0.1f + 10.2f) / 2, kTolerance);
  // Die ended long ago and holds its last x, 10 + 1, although it is still asked for every frame.
  EXPECT_NEAR(CrossFadeFor("Die", 25), 11, kTolerance);
  EXPECT_FALSE(animation.IsPlaying("Die"));
  // Play takes effect without a frame or a fade, so x is back at Die's start.
  animation.Play("Die");
  EXPECT_NEAR(X(), 10, kTolerance);
}

TEST(Skeleton, BonesTurnAboutTheirPivotsAndCarryTheirChildren) {
  const Skeleton arm{{{"Shoulder", -1, {0, 1, 0}}, {"Hand", 0, {0, 1, 1}}}};
  const Mat4 hand = arm.Skin({{.rotation = Euler(0, 90, 0)}, {.scale = Vec3(2)}})[1];
  // The hand first doubles the point's distance from its pivot (0, 1, 1), giving (0, 1, 2). The
  // shoulder then turns that by 90 degrees about (0, 1, 0), giving (2, 1, 0).
  EXPECT_LT(Distance(hand * Vec4(0, 1, 1.5f, 1), {2, 1, 0}), kTolerance);
}

struct Recorder : StateBehaviour {
  Recorder(std::string& record) : record(record) {}
  void OnStateEnter(Animator& animator) override { record += "<" + std::string(animator.CurrentState()); }
  void OnStateUpdate(Animator&) override { record += "."; }
  void OnStateExit(Animator&) override { record += ">"; }

  std::string& record;
};

TEST(Animator, FollowsItsFlagsAndTellsTheStatesBehaviours) {
  std::string record;
  Runtime runtime;
  auto& animator = GameObject::Create("Toy").Add<Animator>();
  for (const char* name : {"Idle", "Patrol", "Dead"}) {
    animator.states.push_back({.name = name, .behaviour = std::make_shared<Recorder>(record)});
  }
  // An empty source matches any state, and the last transition is taken when its flag is false.
  animator.transitions = {{"", "Dead", "die"}, {"Idle", "Patrol", "go"}, {"Patrol", "Idle", "go", false}};

  for (const auto& [flag, value] :
       {std::pair{"go", false}, {"go", true}, {"go", false}, {"die", true}, {"go", true}}) {
    animator.SetBool(flag, value);
    runtime.Frame(0.1f);
    runtime.Frame(0.1f);
  }

  // The frame that enters a state gives no update, so two frames leave one dot. Dead gets three:
  // setting go again does not leave it, and die, still set, does not enter it anew.
  EXPECT_EQ(record, "<Idle.><Patrol.><Idle.><Dead...");
}

}  // namespace
}  // namespace wyldra
