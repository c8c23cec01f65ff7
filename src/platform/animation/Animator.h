#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Rig.h"

namespace wyldra {

class Animator;

// Game code attached to one state of one animator.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateUpdate(Animator&) {}
  virtual void OnStateExit(Animator&) {}
};

// A graph of states, each with a clip, steered by named flags. It starts in its first state and takes at most
// one transition a frame: the first that applies.
class Animator : public Rig {
 public:
  struct State {
    std::string name;
    AnimationClipRef clip{};  // None keeps the clip before it.
    WrapMode wrapMode = WrapMode::Loop;
    std::shared_ptr<StateBehaviour> behaviour{};
  };
  struct Transition {
    std::string from{};  // Empty: from any other state.
    std::string to;
    std::string flag;
    bool value = true;  // Taken while the flag has this value.
    float fadeSeconds = 0.2f;
  };

  void SetBool(const std::string& flag, bool value);
  bool GetBool(const std::string& flag) const { return raisedFlags.contains(flag); }
  // Empty before the first frame.
  std::string_view CurrentState() const;

  void Update() override;

  std::vector<State> states;
  std::vector<Transition> transitions;

 private:
  void Enter(size_t state, float fadeSeconds);
  void Notify(void (StateBehaviour::*callback)(Animator&));

  std::set<std::string> raisedFlags;
  std::optional<size_t> current;
};

}  // namespace wyldra
