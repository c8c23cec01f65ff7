/*
 * Steps a state machine once a frame and fades in the clip of each state it enters. Update first
 * moves the rig's clocks, then takes the first transition that applies, telling the old state of
 * its exit before the new one of its entry.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

namespace wyldra {

void Animator::SetBool(const std::string& flag, bool value) {
  if (value) {
    raisedFlags.insert(flag);
  } else {
    raisedFlags.erase(flag);
  }
}

std::string_view Animator::CurrentState() const {
  return current ? states[*current].name : std::string_view();
}

void Animator::Update() {
  if (states.empty()) return;
  Rig::Update();
  // The first frame only enters state 0, without a fade; flags already raised are looked at from
  // the next frame on.
  if (!current) return Enter(0, 0);

  for (const Transition& transition : transitions) {
    // An empty `from` leaves out the target itself, or a flag that stays raised would enter the
    // same state again every frame.
    const bool leavesHere =
        transition.from.empty() ? transition.to != CurrentState() : transition.from == CurrentState();
    if (!leavesHere || GetBool(transition.flag) != transition.value) continue;
    const auto next = std::ranges::find(states, transition.to, &State::name);
    // An unknown target is passed over, and later transitions still get their chance.
    if (next == states.end()) continue;
    Notify(&StateBehaviour::OnStateExit);
    return Enter(next - states.begin(), transition.fadeSeconds);
  }
  Notify(&StateBehaviour::OnStateUpdate);
}

void Animator::Enter(size_t state, float fadeSeconds) {
  current = state;
  if (states[state].clip) FadeIn(states[state].clip, states[state].wrapMode, fadeSeconds);
  Notify(&StateBehaviour::OnStateEnter);
}

void Animator::Notify(void (StateBehaviour::*callback)(Animator&)) {
  if (const auto& behaviour = states[*current].behaviour) (*behaviour.*callback)(*this);
}

}  // namespace wyldra
