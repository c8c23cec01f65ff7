/*
 * Steps a Runtime by hand, frame by frame, and checks what components, events, routines, timed
 * calls, scene loads, transforms, tweens, touches and seeded random numbers have done in between.
 * Diarist and Worker are probes: their callbacks leave entries in one shared list or raise
 * counters, and the tests compare these with the expected order or number. The fixture empties the
 * list and holds a Runtime for the length of a test. Nothing advances until Frame is called, so a
 * check placed between two frames sees exactly what has happened so far.
 */
#include "platform/scene/Runtime.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "platform/input/InputSystem.h"
#include "platform/math/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Tween.h"

namespace wyldra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Outlives the single tests, so what one test leaves behind would be seen by the next if the
// fixture did not clear it.
std::vector<std::string> diary;

class Diarist : public Component {
 public:
  void Awake() override { Note("awake"); }
  void Start() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const std::string& what) { diary.push_back(label + what); }

  // Put in front of each entry, so that two probes on one object can be told apart.
  std::string label;
};

class Worker : public Component {
 public:
  void Ring() { ++rings; }
  void Other() { ++others; }
  // Suspends inside the worker it is called on, so a routine of another worker that awaits it
  // depends on both.
  Task<int> Slow(int value) {
    co_await WaitForSeconds(1);
    co_return value;
  }
  // Takes the reference by value, so that the coroutine keeps its own copy while suspended.
  // "asked" is written before the reference is used, the number only after the awaited call has
  // returned.
  Routine Fetch(Ref<Worker> from) {
    diary.push_back("asked");
    diary.push_back(std::to_string(co_await from->Slow(7)));
  }

  int rings = 0, others = 0;
};

class RuntimeTest : public testing::Test {
 protected:
  RuntimeTest() { diary.clear(); }
  // Rounds to whole frames, so that float error cannot drop one: 0.95 seconds are 57 frames and
  // 0.05 are 3, together exactly the 60 of one second.
  void Wait(float seconds) {
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) runtime.Frame(1 / 60.f);
  }
  static Worker& NewWorker() { return GameObject::Create("worker").Add<Worker>(); }

  Runtime runtime;
};

TEST_F(RuntimeTest, AFrameRunsItsPhasesInOrder) {
  // The labels are set after Add returns, yet the awake entries carry them: Awake is held back
  // until the function that builds the object has finished.
  GameObject& object = Instantiate({"pair", [](GameObject& made) {
                                      made.Add<Diarist>().label = "a.";
                                      made.Add<Diarist>().label = "b.";
                                    }});
  EXPECT_THAT(diary, ElementsAre("a.awake", "b.awake"));
  diary.clear();

  // Destroying from within the draw shows that removal waits for the end of the frame: both
  // destroy entries follow "draw", and no earlier phase is lost.
  runtime.draw = [&] {
    diary.push_back("draw");
    Destroy(object);
  };
  // Long enough for one fixed step and too short for two, hence the single "fixed" entry of each
  // component.
  runtime.Frame(0.021f);
  EXPECT_THAT(diary, ElementsAre("a.start", "b.start", "a.fixed", "b.fixed", "a.update", "b.update", "a.late",
                                 "b.late", "draw", "a.destroy", "b.destroy"));
}

TEST_F(RuntimeTest, AComponentWaitsToStartUntilItIsEnabledAndHiddenObjectsAreNotFound) {
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = parent.AddChild("child");
  child.tag = "Pet";
  child.Add<Diarist>();
  // Hidden before the first frame, so the child has been awakened but not started. The child
  // itself is never switched off; its parent alone keeps it from starting and from being found.
  parent.SetActive(false);
  Wait(0.1f);
  EXPECT_THAT(diary, ElementsAre("awake"));
  EXPECT_FALSE(FindByName("child") || FindByTag("Pet") || FindByType<Diarist>());

  parent.SetActive(true);
  runtime.Frame(0.01f);
  EXPECT_EQ(diary.at(1), "start");
  EXPECT_TRUE(FindByName("child") && FindByTag("Pet") && FindByType<Diarist>());
}

TEST_F(RuntimeTest, UsingADestroyedTargetEndsOnlyThatCallback) {
  const Ref<Worker> gone = NewWorker();
  Worker& survivor = NewWorker();
  Event<> event;
  event.Add(gone, &Worker::Ring);
  // Unlike the listener above, which is bound to its target, this one reaches through the
  // reference itself. Of these two, one fault in all is counted, and the survivor after them is
  // still called.
  event.Add([gone] { gone->Ring(); });
  event.Add(survivor, &Worker::Ring);

  Destroy(gone->Object());
  // Destroy takes effect later, so the reference still holds until frames have run.
  EXPECT_TRUE(gone);
  Wait(0.1f);
  EXPECT_FALSE(gone);
  event.Raise();
  EXPECT_EQ(runtime.faults, 1);
  EXPECT_EQ(survivor.rings, 1);
}

TEST_F(RuntimeTest, ARoutineRunsAtOnceAndEndsWithAnyComponentItIsInside) {
  Worker& owner = NewWorker();
  Worker& helper = NewWorker();
  owner.StartRoutine(owner.Fetch(helper));
  // Stops three frames short of the second that Slow waits for. "asked" is there already because
  // StartRoutine runs the routine up to its first wait.
  Wait(0.95f);
  EXPECT_THAT(diary, ElementsAre("asked"));
  Wait(0.05f);
  EXPECT_THAT(diary, ElementsAre("asked", "7"));

  owner.StartRoutine(owner.Fetch(helper));
  diary.clear();
  // The helper goes, not the owner that started the routine. The wait inside the helper ends the
  // whole routine quietly: no "7" is written and no fault counted.
  Destroy(helper.Object());
  Wait(2);
  EXPECT_THAT(diary, IsEmpty());
  EXPECT_EQ(runtime.faults, 0);

  // No frame runs before the check, so the fault from the empty reference is counted within
  // StartRoutine and does not escape to the caller.
  owner.StartRoutine(owner.Fetch({}));
  EXPECT_EQ(runtime.faults, 1);
}

TEST_F(RuntimeTest, TimedCallsRepeatAreCancelledByNameAndMayComeFromAnotherThread) {
  Worker& worker = NewWorker();
  // Rings at 1, 1.5 and 2 seconds, which makes three by the time of the first check.
  worker.InvokeRepeating(&Worker::Ring, 1, 0.5f);
  worker.Invoke(&Worker::Other, 3);
  Wait(2);
  EXPECT_EQ(worker.rings, 3);

  worker.CancelInvoke(&Worker::Ring);
  // The thread has been joined, yet the count is still 0: a call handed over from another thread
  // waits for a frame even when its delay is 0. With the call set for 3 seconds, which cancelling
  // Ring leaves alone, it makes two.
  std::thread([ref = Ref(worker)] { InvokeOn(ref, &Worker::Other, 0); }).join();
  EXPECT_EQ(worker.others, 0);
  Wait(2);
  EXPECT_EQ(worker.rings, 3);
  EXPECT_EQ(worker.others, 2);
}

TEST_F(RuntimeTest, ALoadReplacesEverythingButKeptObjects) {
  Scenes::Register("first", [] {});
  Scenes::Register("second", [] { GameObject::Create("new"); });
  const Ref<GameObject> dropped = GameObject::Create("dropped");
  GameObject& kept = GameObject::Create("kept");
  kept.KeepAcrossLoads();
  const Ref<GameObject> keptChild = kept.AddChild("child");

  // Scenes are numbered in the order they were registered, from 0, so 1 is "second".
  const Scenes::BackgroundLoad load(1);
  while (!load.IsDone()) {
    // Progress stays at or below 0.9 for as long as the load is not done.
    EXPECT_LE(load.Progress(), 0.9f);
    runtime.Frame(0.01f);
  }
  EXPECT_EQ(Scenes::ActiveName(), "second");
  EXPECT_TRUE(!dropped && keptChild && FindByName("new"));
}

TEST_F(RuntimeTest, ReparentingKeepsThePlaceInTheWorld) {
  GameObject& camera = GameObject::Create("camera");
  camera.localPosition = {0, 2, 0};
  camera.localRotation = Euler(0, 90, 0);
  GameObject& ring = camera.AddChild("ring");
  // The camera's quarter turn about y carries forward onto right, so 3 ahead of it at height 2 is
  // {3, 2, 0} in the world. Detaching must turn the local values into these, and attaching again
  // must undo it.
  ring.localPosition = {0, 0, 3};
  ring.Detach();
  EXPECT_LT(Distance(ring.Position(), {3, 2, 0}), 1e-5f);
  EXPECT_LT(Distance(ring.Forward(), kRight), 1e-5f);
  ring.SetParent(camera);
  EXPECT_LT(Distance(ring.localPosition, {0, 0, 3}), 1e-5f);
}

TEST_F(RuntimeTest, ATweenAskedForEveryFrameStillArrivesOnTime) {
  GameObject& popup = GameObject::Create("popup");
  Tween::SetScale(popup, 0);
  // Eighteen frames of 1/60 are the 0.3 seconds asked for. If a repeated request started the tween
  // anew, the scale would never reach 1.
  for (int frame = 0; frame < 18; ++frame) {
    Tween::Scale(popup, 1, 0.3f);
    runtime.Frame(1 / 60.f);
  }
  EXPECT_EQ(popup.localScale, Vec3(1));
}

TEST_F(RuntimeTest, ATouchShorterThanAFrameStillBeginsMovesAndEnds) {
  InputSystem& input = runtime.Get<InputSystem>();
  // All four calls come before any frame. The two moves are merged into one phase, and each phase
  // then gets a frame of its own.
  input.TouchDown({0, 0});
  input.TouchMove({10, 0});
  input.TouchMove({30, 0});
  input.TouchUp({30, 0});
  std::vector<TouchPhase> phases;
  for (runtime.Frame(0.01f); Input::FirstTouch(); runtime.Frame(0.01f)) {
    phases.push_back(Input::FirstTouch()->phase);
  }
  EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
}

TEST_F(RuntimeTest, TheFirstDrawAfterSeedingWithAMillisecondIsWellMixed) {
  std::set<int> seen;
  int low = 0;
  // Neighbouring seeds must not give neighbouring first draws. A thousand seeds have to reach all
  // 100 values, both ends included, and about 300 of the rolls should fall below 30. The seeds are
  // fixed, so the outcome does not vary between runs.
  for (int millisecond = 0; millisecond < 1000; ++millisecond) {
    Random::Seed(millisecond);
    const int roll = Random::Between(0, 99);
    seen.insert(roll);
    low += roll < 30;
  }
  EXPECT_EQ(seen.size(), 100u);
  EXPECT_NEAR(low, 300, 40);
}

TEST(PerRunTest, StartsAfreshWithEachRun) {
  // Static, so the same object lives through both runtimes; were its value kept, the second pass
  // would count to 2.
  static PerRun<int> counter;
  for (int run = 0; run < 2; ++run) {
    const Runtime runtime;
    EXPECT_EQ(++*counter, 1);
  }
}

}  // namespace
}  // namespace wyldra
