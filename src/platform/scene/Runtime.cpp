/*
 * Drives a run: Frame moves the clock, steps systems and components in a fixed order, then
 * destroys doomed objects and loads a requested scene last, once the frame's steps are over.
 * Install keeps ownership in `services` and a lookup pointer in `slots`, while `systems` lists
 * those that get frame hooks.
 */
#include "platform/scene/Runtime.h"

#include <algorithm>

#include "platform/input/InputSystem.h"
#include "platform/scene/Fault.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/SceneList.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

namespace wyldra {

namespace {
// After a stall the game slows down rather than leaping ahead.
constexpr float kLongestFrameSeconds = 0.1f;
}  // namespace

void AtEndOfRun(std::function<void()> action) { Runtime::Current().AtEnd(std::move(action)); }

Runtime::Runtime() : world(std::make_unique<World>()), scheduler(std::make_unique<Scheduler>()) {
  if (current) throw std::logic_error("a run of the game is already under way");
  current = this;
  Provide<InputSystem>();
}

Runtime::~Runtime() {
  world->DoomAll(false);
  DestroyDoomed();
  // An action may register another, so the list is swapped out and drained until it stays empty.
  while (!endActions.empty()) {
    for (const auto& action : std::exchange(endActions, {})) action();
  }
  // These are plain pointers into the services, so they go first.
  systems.clear();
  while (!services.empty()) {
    const Service last = std::move(services.back());
    services.pop_back();
    // Cleared before `last` lets go, so a destructor that looks up its own type with Find gets
    // null.
    slots[last.slot] = nullptr;
  }
  current = nullptr;
}

void Runtime::Frame(float deltaSeconds) {
  scheduler->AdoptNewCalls();
  // A stall of 0.5 s counts as 0.1 s; while time is held, `delta` is 0 but `realDelta` is still
  // 0.1.
  time.realDelta = std::min(deltaSeconds, kLongestFrameSeconds);
  time.delta = time.held ? 0 : time.realDelta;
  time.now += time.delta;
  ++time.frameCount;

  world->StartPending();
  RunSystems(&System::BeginFrame);
  world->Step(World::Phase::Interface);
  StepPhysics();
  RunSystems(&System::BeforeUpdate);
  world->Step(World::Phase::Frame);
  scheduler->RunDueCalls();
  scheduler->ResumeRoutines(false);
  world->StartPending();
  RunSystems(&System::AfterUpdate);
  world->Step(World::Phase::Late);
  RunSystems(&System::BeforeDraw);
  if (draw) draw();
  scheduler->ResumeRoutines(true);
  DestroyDoomed();
  LoadRequestedScene();
  RunSystems(&System::EndFrame);
}

// Lends `delta` the fixed step while physics runs, then restores it. With 0.01 s left over and a
// frame of 0.04 s, two steps run and 0.01 s is carried on.
void Runtime::StepPhysics() {
  const float frameDelta = std::exchange(time.delta, Time::kFixedDelta);
  for (time.unstepped += frameDelta; time.unstepped >= Time::kFixedDelta;
       time.unstepped -= Time::kFixedDelta) {
    world->Step(World::Phase::Fixed);
    RunSystems(&System::FixedStep);
  }
  time.delta = frameDelta;
}

void Runtime::DestroyDoomed() {
  world->DestroyDoomed([this] { scheduler->DropOrphans(); });
}

void Runtime::LoadRequestedScene() {
  SceneList& scenes = Get<SceneList>();
  const SceneList::Scene* next = scenes.TakeRequest();
  if (!next) return;
  world->DoomAll(true);
  DestroyDoomed();
  // Set before the build, so code that runs in it already sees the new name and count.
  scenes.active = next->name;
  ++scenes.loadCount;
  world->Build(next->build);
}

void Runtime::SetPaused(bool paused) {
  world->ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Runtime::SetFocused(bool focused) {
  world->ForEachLive([focused](Component& component) { component.OnApplicationFocus(focused); });
}

// Called once per service type in the process, so a type keeps its number from one run to the
// next.
std::size_t Runtime::NewSlot() {
  static std::atomic<std::size_t> count = 0;
  return count++;
}

void Runtime::Install(std::size_t slot, std::shared_ptr<void> service, System* system) {
  if (slot >= slots.size()) slots.resize(slot + 1);
  slots[slot] = service.get();
  services.push_back({slot, std::move(service)});
  if (system) systems.push_back(system);
}

void Runtime::RunSystems(void (System::*hook)()) {
  // By index: a hook may bring another system into being.
  for (std::size_t i = 0; i < systems.size(); ++i) {
    // Refers to the system rather than the vector's entry, so it stays valid if the hook makes
    // `systems` grow.
    System& system = *systems[i];
    RunGuarded(typeid(system), [&] { (system.*hook)(); });
  }
}

}  // namespace wyldra
