#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Volume.h"

namespace wyldra {

/// Moves the dynamic bodies through a step, and keeps solid colliders out of each other.
class ContactSolver {
 public:
  struct Part {
    const Collider* collider;
    const Volume* volume;
  };
  /// What moves as one: a dynamic body with its solid colliders, or any other solid collider alone.
  struct Piece {
    PhysicsBody* body = nullptr;
    std::vector<Part> parts;
  };
  /// By an id that lasts from step to step.
  using Pieces = std::map<std::uint64_t, Piece>;

  ContactSolver();
  ~ContactSolver();

  /// Ends the step of every body among the pieces.
  void Step(const Pieces& pieces, float seconds);

 private:
  struct World;
  class Solid;

  std::unique_ptr<World> world;
  std::map<std::uint64_t, std::unique_ptr<Solid>> solids;
};

}  // namespace wyldra
