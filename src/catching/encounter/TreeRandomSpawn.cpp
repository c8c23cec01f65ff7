/*
 * Sets fifty trees, each drawn at random from the templates, unrotated at random spots of a flat
 * disc of radius 70 round the centre point, at the ground's height, and keeps the clones in
 * treesClone.
 */
#include "catching/encounter/TreeRandomSpawn.h"

#include "catching/encounter/PetCatchController.h"
#include "platform/math/Random.h"

namespace wyldra {
namespace {

constexpr int kTrees = 50;
constexpr float kRadius = 70;

}  // namespace

void TreeRandomSpawn::Start() {
  const Vec3 center = WithY(centerPoint->localPosition, petCatchController->groundParent->Position().y);
  for (int i = 0; i < kTrees; ++i) {
    const Template& tree = trees[Random::Index(trees.size())];
    const Vec2 offset = kRadius * Random::InsideUnitCircle();
    treesClone.push_back(Instantiate(tree, center + Vec3(offset.x, 0, offset.y), kNoRotation));
  }
}

}  // namespace wyldra
