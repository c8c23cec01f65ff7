#pragma once

#include <span>

#include "platform/scene/GameObject.h"

namespace wyldra {

/// What a pet says and when. Each line is a bubble that follows the pet, and goes by itself after a while.
class PetSpeech {
 public:
  Template textConversation;

  /// On its way back a hungry or bored pet always says so; any other only sometimes speaks.
  void WhenPetMoveToPlayer(GameObject& pet);
  void AnswerBell(GameObject& pet);
  /// Sometimes says something of its own accord.
  void Muse(GameObject& pet);
  /// Removes the bubble made last.
  void Hush() { Destroy(textConversationClone); }

 private:
  using Lines = std::span<const char* const>;

  void InstanceTextBox(GameObject& pet, Lines lines);
  void SaySometimes(GameObject& pet, Lines lines);

  Ref<GameObject> textConversationClone;
};

}  // namespace wyldra
