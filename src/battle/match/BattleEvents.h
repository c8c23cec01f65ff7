#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/PerRun.h"

namespace wyldra {

/// An event of which the whole run shares one.
template <class Self, class... Args>
class SharedEvent : public Event<Args...> {
 public:
  static Self& GetInstant() {
    static PerRun<Self> instants;
    return *instants;
  }
};

/// A side has no pet left. The argument is its summed health.
struct AiBattleDieEvent : SharedEvent<AiBattleDieEvent, float> {};
struct UserBattleDieEvent : SharedEvent<UserBattleDieEvent, float> {};
struct BattleOverTimeEvent : SharedEvent<BattleOverTimeEvent> {};

}  // namespace wyldra
