#pragma once

#include <vector>

#include "platform/graphics/ParticleSystem.h"

// The two effects that surround a wild pet from the ring's hit until the catch is decided.
namespace wyldra::art {

std::vector<Emitter> CatchShowEmitters();
void AddCatchShowMeshes(GameObject& object);

std::vector<Emitter> CatchHaloEmitters();
void AddCatchHaloMeshes(GameObject& object);

}  // namespace wyldra::art
