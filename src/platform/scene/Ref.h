#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace wyldra {

/// Thrown when an absent reference is used. The runtime ends that one callback and logs it.
class AbsentReference : public std::runtime_error {
 public:
  explicit AbsentReference(const std::type_info& pointerType);
};

/// Tells whether its Tracked target still exists. May be copied and read on any thread.
class Lifeline {
 public:
  explicit operator bool() const { return alive && alive->load(std::memory_order_relaxed); }
  bool IsTied() const { return alive != nullptr; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Tracked;
  std::shared_ptr<std::atomic<bool>> alive;
};

/// Base of whatever a Ref can point at: objects and components.
class Tracked {
 public:
  Tracked() { lifeline.alive = std::make_shared<std::atomic<bool>>(true); }
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  const Lifeline& Life() const { return lifeline; }

 protected:
  ~Tracked() { Expire(); }
  void Expire() { lifeline.alive->store(false, std::memory_order_relaxed); }

 private:
  Lifeline lifeline;
};

/// A checked handle: it reads as absent once its target is destroyed, and using it then throws
/// AbsentReference. T may be only forward-declared, or a plain interface that the target component
/// implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <std::derived_from<Tracked> U>
  requires std::convertible_to<U*, T*> Ref(U* from)
      : target(from), lifeline(from ? from->Life() : Lifeline()) {}

  template <std::derived_from<Tracked> U>
  requires std::convertible_to<U*, T*> Ref(U& from) : Ref(&from) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& from)
      : target(from.Get()), lifeline(from.Life()) {}

  explicit operator bool() const { return static_cast<bool>(lifeline); }
  /// Null when absent.
  T* Get() const { return lifeline ? target : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!lifeline) throw AbsentReference(typeid(T*));
    return *target;
  }
  operator T&() const { return **this; }

  const Lifeline& Life() const { return lifeline; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target = nullptr;
  Lifeline lifeline;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace wyldra
