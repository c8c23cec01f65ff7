#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Fault.h"
#include "platform/scene/Ref.h"

namespace wyldra {

/// Listeners, called in the order they were added. One whose owner is destroyed is no longer called, and a
/// fault in one does not stop the next.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  /// For a listener that needs nothing alive but what it holds by Ref.
  void Add(Listener listener) { entries.push_back({{}, std::move(listener)}); }

  /// `owner` is a component, a pointer to one or a Ref. `listener` is a callable or one of the owner's member
  /// functions, which may take the event's arguments or none.
  template <class Owner, class Callable>
  void Add(Owner&& owner, Callable listener) {
    const Ref ref(owner);
    if (!ref) return;
    std::erase_if(entries, [](const Entry& entry) { return entry.IsOrphaned(); });
    if constexpr (std::is_member_function_pointer_v<Callable>) {
      entries.push_back({ref.Life(), [target = ref.Get(), listener]([[maybe_unused]] Args... args) {
                           if constexpr (std::is_invocable_v<Callable, decltype(target), Args...>) {
                             (target->*listener)(args...);
                           } else {
                             (target->*listener)();
                           }
                         }});
    } else {
      entries.push_back({ref.Life(), std::move(listener)});
    }
  }

  void Raise(Args... args) const {
    // A copy, because a listener may add another.
    for (const Entry& entry : std::vector(entries)) {
      if (!entry.IsOrphaned()) RunGuarded(entry.listener.target_type(), [&] { entry.listener(args...); });
    }
  }

  bool IsEmpty() const { return entries.empty(); }

 private:
  struct Entry {
    Lifeline owner;
    Listener listener;

    bool IsOrphaned() const { return owner.IsTied() && !owner; }
  };

  std::vector<Entry> entries;
};

}  // namespace wyldra
