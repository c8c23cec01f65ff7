#pragma once

#include "catching/pets/WildPetBody.h"

namespace wyldra {

class NavMeshAgent;

/// Walks, runs and naps a wild pet about a centre, over the navigation mesh, in the coat of its element.
class PetAIWanderer : public Component, public WildPetBody {
 public:
  Ref<GameObject> centrePoint;
  float range = 0;
  /// Units per second.
  float speedWalk = 0, speedRun = 0;
  /// Named after the elements.
  std::vector<MaterialRef> materials;
  bool isSleep = false;

  /// Looks for a walkable point within `radius` of `center`; without one the pet stands.
  bool RandomPoint(Vec3 center, float radius, Vec3& result) const;
  void AddTexuterToPets();
  /// Makes the pet stand where it is for good.
  void Halt();

  void Start() override;
  void Update() override;

 private:
  void ChooseGait();
  void CountdownSleep();

  Ref<NavMeshAgent> agent;
  bool isAddTexuterToPets = false;
};

}  // namespace wyldra
