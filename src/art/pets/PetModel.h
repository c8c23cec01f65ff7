#pragma once

#include <string_view>
#include <vector>

#include "art/pets/Finery.h"
#include "art/pets/Pets.h"
#include "platform/graphics/Portrait.h"

namespace wyldra::art {

// What all pets of one species share. Its meshes are made when first drawn.
class PetModel {
 public:
  // The one that the game uses.
  static const PetModel& Of(std::string_view species);

  explicit PetModel(std::string_view species);

  // The pet `seconds` into one of its clips, ready for its picture. By default it looks at the camera.
  Portrait Posed(Rank rank, const MaterialRef& coat, std::string_view clip = "Idle",
                 float seconds = 0.95f) const;

  PetSize size;
  SkeletonRef skeleton;
  std::vector<AnimationClipRef> clips;
  MeshRef body;  // With a plainer stand-in for when it is seen small.
  std::array<MeshRef, kPetRarities.size()> finery;  // By rank; none for Common.
};

}  // namespace wyldra::art
