#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"

// Particles and small animated meshes, sized for pets 1.2 to 2 units tall. They scale with their object.
namespace wyldra::art {

// The comments say where the origin belongs.
enum class Effect {
  // These play once.
  Hit,         // The point of impact.
  Faint,       // A pet's feet.
  RingHit,     // The ring.
  PetAppears,  // A pet's feet.
  CatchShow,   // A pet's feet. It builds up for ten seconds.
  TrapDust,    // The ground under a trap.
  Fireworks,   // The ground; they burst 2 to 3 units above it.
  Confetti,    // Thrown up from the origin.
  // These go on while their object is active.
  RingSparkle,    // The middle of the ring's model; it leaves a trail in flight.
  CatchHalo,      // A pet's feet: a level hoop of radius 1, for the scene to raise.
  TrapReady,      // The origin of a placed trap.
  Sleep,          // A pet's feet.
  Hearts,         // A pet's feet.
  Crumbs,         // A pet's feet; they fall from its mouth, towards +z.
  FallingLeaves,  // The ground in the middle of an area 7 units in radius.
};

// Adds the effect's ParticleSystem to the object, and its meshes as children. It plays each time the object
// becomes active; clear the system's `playOnAwake` to start it with Play() instead.
void AddEffect(GameObject& object, Effect effect);
// The effect by itself. A copy of one that plays once destroys itself when it is over.
Template EffectTemplate(Effect effect);

// The bursts of a balloon 1 unit tall, in the order of BalloonMaterials() in Items.h.
std::vector<Template> BalloonBursts();

// The visible part of a shot that flies along +z, about its middle: 0.3 in radius, a power shot 0.6.
// `element` is "Fire", "Water", "Wood", "Metal" or "Earth"; any other adds nothing.
void AddShot(GameObject& object, std::string_view element);
void AddPowerShot(GameObject& object, std::string_view element);

enum class ShieldSide { Player, Opponent };
// An upright, see-through shield about its middle, 1.8 wide and 2 tall, across the z axis.
void AddShield(GameObject& object, ShieldSide side);

}  // namespace wyldra::art
