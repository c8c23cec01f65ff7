#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

namespace wyldra {

class Collider;

/// A member function scheduled for later. `name` is what CancelInvoke finds it by.
struct TimedCall {
  using Name = std::array<std::uintptr_t, 2>;

  Lifeline owner;
  Name name;
  std::function<void()> call;
  float delay = 0;
  float interval = 0;  // 0: once.
};

/// Safe from any thread; the call itself runs on the main thread, unless its owner is gone by then.
void Schedule(TimedCall call);

/// Behaviour attached to a GameObject, which owns it. Override the callbacks that matter and do not call
/// these base versions. All run on the main thread; a fault ends only the callback that it happens in.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  /// Not yet usable in a constructor.
  GameObject& Object() const { return *object; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on an active object that is not about to be destroyed.
  bool IsLive() const { return live; }
  /// Rises in creation order.
  std::uint64_t Serial() const { return serial; }

  void StartRoutine(Routine routine);

  /// Timed calls run whether or not the component is enabled, and end with it.
  template <class T, class R>
  void Invoke(R (T::*operation)(), float delay) {
    InvokeRepeating(operation, delay, 0);
  }
  template <class T, class R>
  void InvokeRepeating(R (T::*operation)(), float delay, float interval) {
    Schedule({Life(), std::bit_cast<TimedCall::Name>(operation),
              [self = static_cast<T*>(this), operation] { (self->*operation)(); }, delay, interval});
  }
  template <class T, class R>
  void CancelInvoke(R (T::*operation)()) {
    CancelTimedCalls(std::bit_cast<TimedCall::Name>(operation));
  }

  /// During creation, once the template or scene has wired it, even if it is disabled or hidden.
  virtual void Awake() {}
  /// Each time it becomes live, and stops being so.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before its first frame step, and not until it is live.
  virtual void Start() {}
  virtual void FixedUpdate() { Skip(Phase::Fixed); }
  /// After input, once a frame.
  virtual void OnInterfaceEvent() { Skip(Phase::Interface); }
  virtual void Update() { Skip(Phase::Frame); }
  virtual void LateUpdate() { Skip(Phase::Late); }
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  /// At the end of its last frame, while everything destroyed with it can still be reached.
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;

  enum class Phase { Fixed, Interface, Frame, Late, Count };

  // A callback that is not overridden takes the component off that phase's list, so idle ones cost nothing.
  void Skip(Phase phase) { skipped |= 1 << static_cast<int>(phase); }
  bool Skips(Phase phase) const { return skipped >> static_cast<int>(phase) & 1; }
  void RefreshLive();
  void CancelTimedCalls(const TimedCall::Name& name);

  GameObject* object = nullptr;
  std::uint64_t serial = 0;
  std::uint8_t skipped = 0;
  bool enabled = true;
  bool awake = false;
  bool live = false;
  bool started = false;
};

/// Component::Invoke for another thread, which must not touch the component itself.
template <class T>
void InvokeOn(const Ref<T>& owner, void (T::*operation)(), float delay) {
  Schedule({owner.Life(), std::bit_cast<TimedCall::Name>(operation),
            [owner, operation] { ((*owner).*operation)(); }, delay});
}

}  // namespace wyldra
