#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "platform/scene/Ref.h"

// Routines are coroutines that a component starts and owns: they run at once up to their first wait, and end
// with their owner, or with any component whose member function they are inside.
//
// Take parameters by value, since a routine outlives its caller's statement. And g++ 12 destroys some
// temporaries twice inside a co_await expression: put a braced record, or a lambda that captures more than
// pointers and references, into a named local first.
namespace wyldra {

/// What the scheduler knows of one coroutine in a chain of awaited routines.
struct RoutineFrame {
  std::coroutine_handle<> handle;
  RoutineFrame* caller = nullptr;
  RoutineFrame* callee = nullptr;
  Lifeline self;
  std::function<bool()> isReady;
  bool waitsForEndOfFrame = false;
  std::exception_ptr error;
};

template <class T>
struct RoutineResult {
  std::optional<T> value;
  void return_value(T result) { value = std::move(result); }
  T Take() { return std::move(*value); }
};

template <>
struct RoutineResult<void> {
  void return_void() {}
  void Take() {}
};

/// A routine that has not started. Await it from another, or hand it to Component::StartRoutine.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : RoutineFrame, RoutineResult<T> {
    promise_type() = default;
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) {
      if constexpr (std::derived_from<std::remove_cvref_t<First>, Tracked>) self = first.Life();
    }

    Task get_return_object() {
      const auto made = std::coroutine_handle<promise_type>::from_promise(*this);
      handle = made;
      return Task(made);
    }
    std::suspend_always initial_suspend() { return {}; }
    auto final_suspend() noexcept {
      struct BackToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept {
          RoutineFrame* caller = ended.promise().caller;
          if (!caller) return std::noop_coroutine();
          caller->callee = nullptr;
          return caller->handle;
        }
      };
      return BackToCaller{};
    }
    void unhandled_exception() { error = std::current_exception(); }
  };

  Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(coroutine, other.coroutine);
    return *this;
  }
  ~Task() {
    if (coroutine) coroutine.destroy();
  }

  RoutineFrame& Frame() const { return coroutine.promise(); }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    Frame().caller = &caller.promise();
    caller.promise().callee = &Frame();
    return coroutine;
  }
  T await_resume() {
    if (Frame().error) std::rethrow_exception(Frame().error);
    return coroutine.promise().Take();
  }

 private:
  explicit Task(std::coroutine_handle<promise_type> made) : coroutine(made) {}

  std::coroutine_handle<promise_type> coroutine;
};

using Routine = Task<void>;

/// Waits until the condition holds, testing it now and then once a frame.
class WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> condition) : isReady(std::move(condition)) {}

  bool await_ready() const { return !endOfFrame && isReady(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) {
    waiting.promise().isReady = std::move(isReady);
    waiting.promise().waitsForEndOfFrame = endOfFrame;
  }
  void await_resume() const {}

 private:
  friend WaitUntil EndOfFrame();

  std::function<bool()> isReady;
  bool endOfFrame = false;
};

/// Resumes in a later frame, once that much game time has passed.
WaitUntil WaitForSeconds(float seconds);
WaitUntil NextFrame();
/// Resumes after this frame has been drawn.
WaitUntil EndOfFrame();

}  // namespace wyldra
