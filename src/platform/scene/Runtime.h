#pragma once

#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/System.h"
#include "platform/scene/Time.h"

namespace wyldra {

class Scheduler;
class World;

/// One run of the game: its objects, its time and the platform's services. There is one at a time, on the
/// main thread. Game code never names it; it calls the small facades (Time, Scenes, Input, Physics...).
class Runtime {
 public:
  Runtime();
  /// Destroys every object, then the services, newest first.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current() { return *current; }

  /// Input, physics steps, frame steps, timed calls and routines, after-frame steps, drawing, end-of-frame
  /// routines, destruction, then any scene load.
  void Frame(float deltaSeconds);

  void SetPaused(bool paused);
  void SetFocused(bool focused);

  /// Installs a Made as the service T. If it is a System, it gets the frame hooks.
  template <class T, class Made = T, class... Args>
  Made& Provide(Args&&... args) {
    auto service = std::make_shared<Made>(std::forward<Args>(args)...);
    System* system = nullptr;
    if constexpr (std::derived_from<Made, System>) system = service.get();
    Install(SlotOf<T>(), std::shared_ptr<T>(service), system);
    return *service;
  }
  /// Installs a service that was made elsewhere and may outlive the run. It gets no frame hooks.
  template <class T>
  void Share(std::shared_ptr<T> service) {
    Install(SlotOf<T>(), std::move(service), nullptr);
  }
  /// Null when nobody provided it.
  template <class T>
  T* Find() const {
    const std::size_t slot = SlotOf<T>();
    return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
  }
  /// Makes a missing service where it can; otherwise that is an absent reference.
  template <class T>
  T& Get() {
    if (T* service = Find<T>()) return *service;
    if constexpr (std::default_initializable<T>) {
      return Provide<T>();
    } else {
      throw AbsentReference(typeid(T*));
    }
  }

  /// Runs when this run ends, between the last object and the services.
  void AtEnd(std::function<void()> action) { endActions.push_back(std::move(action)); }

  /// The drawing phase; nothing is drawn while it is empty.
  std::function<void()> draw;
  std::function<DateTime()> wallClock = [] { return std::chrono::system_clock::now(); };
  int targetFrameRate = 60;
  /// Callbacks ended by an absent reference or an exception.
  std::atomic<int> faults = 0;

  struct {
    double now = 0;
    double unstepped = 0;
    float delta = 0;
    /// While it is held, frames run but no game time passes; the phone itself goes by `realDelta`.
    bool held = false;
    float realDelta = 0;
    std::uint64_t frameCount = 0;
  } time;

  const std::unique_ptr<World> world;
  const std::unique_ptr<Scheduler> scheduler;

 private:
  static std::size_t NewSlot();
  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NewSlot();
    return slot;
  }

  void Install(std::size_t slot, std::shared_ptr<void> service, System* system);
  void RunSystems(void (System::*hook)());
  void StepPhysics();
  void DestroyDoomed();
  void LoadRequestedScene();

  static inline Runtime* current = nullptr;

  struct Service {
    std::size_t slot;
    std::shared_ptr<void> instance;
  };
  std::vector<Service> services;
  std::vector<void*> slots;
  std::vector<System*> systems;
  std::vector<std::function<void()>> endActions;
};

}  // namespace wyldra
