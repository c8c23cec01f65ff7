#pragma once

#include <vector>

#include "platform/graphics/Sky.h"
#include "platform/scene/GameObject.h"

namespace wyldra::art {

/// The places where the game is played. Each is built about its object's origin, with the floor at y = 0.
/// Beside each: its suggested camera, which looks along +z (position; degrees tipped down; field of view).
enum class Place {
  /// Sign-in and hub: the pet stands on a pedestal at the origin. (0, 1.35, -5.4); 7; 50. Seen from there
  /// only.
  Stage,
  /// Catching: open within 25 units, seen all round. (0, 1.8, 0); 8; 60.
  Meadow,
  /// Traps: a forest clearing, open within 14 units, seen all round. (0, 3, -8); 14; 60.
  Clearing,
  /// Battles: lanes at x = -1 and 1, fighters at z = 6 and 16. (0, 5, -2); 17; 46. Seen from there only.
  Arena,
  /// Play: open within 14 units, seen all round. (0, 2.6, -7), panning from x = -3.5 to 3.5; 11; 60.
  Garden,
  Beach,
  /// What the simulated phone's camera sees: a town square, open within 15 units, seen all round.
  /// (0, 1.6, 0); 8; 60.
  TownSquare,
};

/// Adds the place's renderers to the object, and no colliders. Nothing is meshed until it is first drawn.
void AddWorld(GameObject& object, Place place);

/// Gives the object a Camera if it has none, with the place's sky and field of view, and moves it (in its
/// parent's space) to the suggested view. The tag is left to the scene.
void AddWorldCamera(GameObject& object, Place place);

/// The sky that suits the place, for `Camera::sky`.
SkyRef WorldSky(Place place);

/// The skies that the stage can have: day (its usual one), morning, sunset and dusk.
std::vector<SkyRef> StageSkies();

/// The two kinds of tree that are scattered while catching, leafy and fir: about 4.5 units tall.
std::vector<Template> Trees();

}  // namespace wyldra::art
