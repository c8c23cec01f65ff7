/*
 * Checks the modelled pets: the size, clips and glow of each species, the outlines and shading of
 * heads and wings, and the names of coats and portraits. The PetTest cases run once for each
 * species on its finished model. The wing tests build a small body of their own, whose membrane
 * colour lets them pick out its triangles. Many tests also count what they measured, since a loop
 * that met no fitting vertex would prove nothing.
 */
#include "art/pets/Pets.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "art/pets/BodyMesh.h"
#include "art/pets/PetModel.h"
#include "art/pets/species/Anatomy.h"
#include "platform/scene/Runtime.h"

namespace wyldra::art {
namespace {

class PetTest : public testing::TestWithParam<std::string_view> {
 protected:
  const PetModel& model = PetModel::Of(GetParam());
};

// The mean distance between the same vertices in two poses.
float Difference(const std::vector<PosedVertex>& a, const std::vector<PosedVertex>& b) {
  // Vertices are paired by index, so both poses must come from the same mesh, and it must not be
  // empty.
  float sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += Distance(a[i].position, b[i].position);
  return sum / a.size();
}

TEST_P(PetTest, StandsOnTheGroundBelowItsHealthBar) {
  const std::map<std::string_view, float> unusualBars{{"Dragon", 2.3f}, {"Penguin", 1.8f}, {"Cat", 1.5f}};
  float lowest = 1, highest = 0;
  // The finery counts too, as it may reach higher than the body.
  for (const MeshRef& mesh : {model.body, model.finery.back()}) {
    for (const Vertex& vertex : mesh->Data().vertices) {
      lowest = std::min(lowest, vertex.position.y);
      highest = std::max(highest, vertex.position.y);
    }
  }
  EXPECT_NEAR(lowest, 0, 0.03f);
  EXPECT_GT(highest, 1.2f);
  // A species without an entry of its own must stay below 2.
  EXPECT_LT(highest, unusualBars.contains(GetParam()) ? unusualBars.at(GetParam()) : 2);
  // The height that SizeOfPet reports has to follow the model, to within 0.06.
  EXPECT_NEAR(SizeOfPet(GetParam()).height, highest, 0.06f);
}

TEST_P(PetTest, PlaysTenDifferentClipsThatLoopWithoutAJump) {
  Runtime runtime;
  const DressedPet pet = DressPet(GameObject::Create("Pet"), GetParam(), "Legendary");
  for (const std::string_view clip : kPetClips) EXPECT_TRUE(pet.animation->Play(clip)) << clip;

  std::vector<std::vector<PosedVertex>> others;
  for (const AnimationClipRef& clip : model.clips) {
    // Poses the body at a share of the clip's length, so 0 is its start and 1 its end, however
    // long it lasts.
    const auto at = [&](float phase) {
      return model.body->Data().Posed(
          model.skeleton->Skin(clip->PoseAt(*model.skeleton, phase * clip->length)));
    };
    const auto midway = at(0.45f);
    // A clip is compared with the ones before it, so each pair meets once. A mean shift of 0.01 or
    // less counts as the same clip.
    for (const auto& other : others) EXPECT_GT(Difference(midway, other), 0.01f) << clip->name;
    others.push_back(midway);
    // This holds both ways: a clip must end in the pose it began with, except "Die", which must
    // not.
    EXPECT_EQ(Difference(at(0), at(1)) < 0.002f, clip->name != "Die") << clip->name;
  }
}

TEST_P(PetTest, OnlyTheFaceIsKeptFromShadeNotTheUndersideOfTheHeadNorTheChest) {
  constexpr float kNoticeable = 0.2f;
  int glowing = 0;
  for (const Vertex& vertex : model.body->Data().vertices) {
    // Eyes, noses and the like are painted to glow whole.
    if (vertex.glow < kNoticeable || vertex.glow == 1) continue;
    ++glowing;
    float head = 0;
    // The head bone may sit in any of the slots, so its weights are summed over all of them.
    for (size_t i = 0; i < vertex.bones.size(); ++i) head += vertex.bones[i] == kHead ? vertex.weights[i] : 0;
    // Fails for a normal within about 45 degrees of straight down.
    EXPECT_GT(vertex.normal.y, -0.7f) << "beneath the head, at " << testing::PrintToString(vertex.position);
    EXPECT_GE(head, 0.25f) << "off the head, at " << testing::PrintToString(vertex.position);
    // One bad vertex is enough; a whole patch of them would flood the output.
    if (testing::Test::HasFailure()) break;
  }
  EXPECT_GT(glowing, 0);
}

INSTANTIATE_TEST_SUITE_P(EverySpecies, PetTest, testing::ValuesIn(kPetSpecies),
                         [](const auto& info) { return std::string(info.param); });

// The part of a vertex that moves with the head: weights of 0.7 on the head and 0.3 on another
// bone give 0.7.
float HeadShare(const Vertex& vertex) {
  float head = 0;
  for (size_t i = 0; i < vertex.bones.size(); ++i) head += vertex.bones[i] == kHead ? vertex.weights[i] : 0;
  return head;
}

// From above, the underside of a head lies just in front of the chest, and its hull shows there in dots.
TEST(Pets, TheUndersideOfAHeadIsLeftUnlinedWhileItsSidesKeepTheirOutline) {
  using namespace species;
  for (Figure (*recipe)() :
       {Dog, Elephant, Raccoon, Fox, WildBoar, Deer, Cat, Dragon, Penguin, Bear, Bat, Duck}) {
    // Both cell sizes are tried, as the vertices and their normals differ with the grid.
    for (const float cell : {kFineSkinCell, kPlainSkinCell}) {
      const Figure figure = recipe();
      Sculpture sculpture(figure);
      sculpture.AddSkin(cell);
      int sides = 0;
      // Finish uses the sculpture up, so each cell size starts from a new one.
      for (const Vertex& vertex : std::move(sculpture).Finish().vertices) {
        // Vertices that blend into the neck are not judged.
        if (HeadShare(vertex) < 0.9f) continue;
        // Normals between -0.75 and -0.2 are left free, since the outline may fade there.
        if (vertex.normal.y < -0.75f) {
          ASSERT_EQ(vertex.outline, 0) << "beneath the head, at " << testing::PrintToString(vertex.position);
        } else if (std::abs(vertex.normal.y) < 0.2f) {
          ASSERT_EQ(vertex.outline, 1) << "beside the head, at " << testing::PrintToString(vertex.position);
          ++sides;
        }
      }
      EXPECT_GT(sides, 0);
    }
  }
}

// A head and a pair of leather wings whose membranes are painted this colour.
constexpr uint32_t kMembrane = 0x345678;
constexpr Vec3 kShoulder{0.16f, 0.68f, -0.22f}, kSpan{0.82f, 0.56f, -0.3f};
MeshData Winged() {
  Figure figure = species::Upright(0.35f);
  species::AddHead(figure, {0.46f, 0.42f, 0.42f});
  species::AddLeatherWings(figure, kShoulder, kSpan, kMembrane);
  return BuildBody(figure);
}

// Calls `measure` with each triangle of the membranes, its corners and its own normal, and returns their
// area.
template <typename Measure>
float MeasureMembranes(const MeshData& body, Measure measure) {
  float area = 0;
  for (size_t i = 0; i + 2 < body.indices.size(); i += 3) {
    const std::array corners{&body.vertices[body.indices[i]], &body.vertices[body.indices[i + 1]],
                             &body.vertices[body.indices[i + 2]]};
    // The first corner's colour stands for the whole triangle.
    if (corners[0]->color != Color::Hex(kMembrane)) continue;
    const Vec3 across =
        glm::cross(corners[1]->position - corners[0]->position, corners[2]->position - corners[0]->position);
    // This is twice the triangle's area. The callers only use shares of the sum, where the factor
    // cancels out.
    const float size = glm::length(across);
    // A triangle without area has no normal, and dividing by its size would give NaN.
    if (size == 0) continue;
    area += size;
    measure(corners, across / size, size);
  }
  return area;
}

// Seen edge-on, a membrane whose normals turn edgewise well inside its rim shades as grey streaks.
TEST(Pets, AWingMembraneIsShadedFlatAlmostToItsRim) {
  float turned = 0;
  const float area = MeasureMembranes(Winged(), [&](const auto& corners, Vec3 normal, float size) {
    // The shading normal at the middle, against the membrane's own.
    const Vec3 shading = glm::normalize(corners[0]->normal + corners[1]->normal + corners[2]->normal);
    // The sign is dropped, so a normal counts as flat on either side of the membrane. Only one
    // that leans more than 45 degrees away from it counts as turned.
    if (std::abs(glm::dot(shading, normal)) < std::cos(glm::radians(45.0f))) turned += size;
  });
  ASSERT_GT(area, 0);
  EXPECT_LT(turned / area, 0.12f);
}

// Seen edge-on, the hull of a membrane's faces shows through them in dashes.
TEST(Pets, AWingMembraneIsOutlinedAtItsRimAlone) {
  float outlined = 0;
  const float area = MeasureMembranes(Winged(), [&](const auto& corners, Vec3, float size) {
    // The outline is averaged over the corners and weighted by size: a triangle with two outlined
    // corners adds two thirds of itself.
    outlined += size * (corners[0]->outline + corners[1]->outline + corners[2]->outline) / 3;
  });
  ASSERT_GT(area, 0);
  // The lower bound makes sure that the rim has an outline at all; the upper one keeps it off the
  // faces.
  EXPECT_GT(outlined / area, 0.01f);
  EXPECT_LT(outlined / area, 0.15f);
}

// From behind, the outline of a wing's bones shows through the membrane beside them in dots.
TEST(Pets, TheBonesOfAWingAreOutlinedOnTheirOuterSideAlone) {
  // The product is taken axis by axis, which puts the point at about (0.57, 0.88, -0.37), on the
  // wing with positive x.
  const Vec3 inTheMembrane = kShoulder + kSpan * Vec3(0.5f, 0.35f, 0.5f);
  int outer = 0;
  for (const Vertex& vertex : Winged().vertices) {
    // Only the wing on that side is measured, because the point would mean nothing for the other
    // one.
    if (vertex.bones[0] != kWing || vertex.color == Color::Hex(kMembrane) || vertex.position.x < 0) continue;
    // The cosine of the angle between the normal and the way to that point: above 0.5 the vertex
    // faces it within 60 degrees.
    const float inwards = glm::dot(vertex.normal, glm::normalize(inTheMembrane - vertex.position));
    if (inwards > 0.5f) {
      ASSERT_EQ(vertex.outline, 0) << "facing the membrane, at " << testing::PrintToString(vertex.position);
    } else if (inwards < -0.5f && vertex.outline == 1) {
      // Outer vertices are only counted when outlined; one without an outline does not fail the
      // test.
      ++outer;
    }
  }
  EXPECT_GT(outer, 0);
}

TEST(Pets, CoatsAndPortraitsCarryTheNamesTheGameLooksFor) {
  for (size_t i = 0; i < kPetElements.size(); ++i) {
    // The order matters as well as the names: index i must be the same element in all three lists.
    EXPECT_EQ(PetElementTextures().at(i)->name, kPetElements[i]);
    EXPECT_EQ(PetElementMaterials().at(i)->name, kPetElements[i]);
  }
  std::set<std::string> names;
  for (const SpriteRef& portrait : PetPortraits()) names.insert(portrait->name);
  // The set drops duplicates, so two portraits sharing a name would bring the count below 300.
  EXPECT_EQ(names.size(), 300u);
  EXPECT_TRUE(names.contains("Wild_Boar_Epic_Water"));
}

TEST(Pets, AnUnknownNameIsRefused) {
  Runtime runtime;
  GameObject& object = GameObject::Create("Pet");
  EXPECT_THROW(DressPet(object, "Unicorn", "Rare"), std::out_of_range);
  // A known species does not excuse an unknown rarity.
  EXPECT_THROW(DressPet(object, "Fox", "Mythic"), std::out_of_range);
}

}  // namespace
}  // namespace wyldra::art
