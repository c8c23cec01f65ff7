#pragma once

#include "platform/scene/GameObject.h"

namespace wyldra::scenes {

// What is written in the air around the pet.

/// For a parent whose capsule collider is as tall as it is.
Template SpeechBubble();
/// Gives the pet its FloatingText, with all eight texts.
void AddFloatingTexts(GameObject& pet);

}  // namespace wyldra::scenes
