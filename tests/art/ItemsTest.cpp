/*
 * Checks that whatever the server's lists offer can be drawn and modelled, that unknown names are
 * refused, and that a monster's animator obeys its flags. Catalogue takes the names from the
 * server's own files, so a new entry there is tested without a change here.
 */
#include <gtest/gtest.h>

#include "art/items/Items.h"
#include "platform/animation/Animator.h"
#include "platform/data/JsonValue.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/scene/Runtime.h"

namespace wyldra::art {
namespace {

// That member of each entry of one of the server's lists.
std::vector<std::string> Catalogue(const std::string& file, std::string_view member) {
  const JsonValue list = JsonValue::Parse(ReadFile(Device::AssetPath("server/" + file)).value()).value();
  std::vector<std::string> names;
  for (const JsonValue& entry : *list.As<JsonValue::Array>())
    names.push_back(*entry.Member(member)->As<std::string>());
  // An empty list would let a loop over its names pass without checking anything.
  EXPECT_FALSE(names.empty());
  return names;
}

// Negative for a mesh that is inside out.
float Volume(const MeshData& mesh) {
  float volume = 0;
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    const auto corner = [&](int i) { return mesh.vertices.at(mesh.indices[first + i]).position; };
    // A tetrahedron from the origin to the triangle, counted as negative when the triangle faces
    // the origin. What lies outside the mesh cancels out in the sum.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

class Items : public testing::Test {
 protected:
  Runtime runtime;
};

TEST_F(Items, EverythingTheServerSellsHasAModelAndASprite) {
  std::vector<std::string> names = Catalogue("items.json", "name");
  // Coin offers are looked up by their icon, not by their name.
  std::ranges::copy(Catalogue("coin-offers.json", "icon"), std::back_inserter(names));
  names.insert(names.end(), {"Gold", "Diamond", "Goal"});
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // This has to stop the test, as the next line reads through the sprite.
    ASSERT_TRUE(ItemSprite(name));
    EXPECT_EQ(ItemSprite(name)->name, name);
    const Ref<MeshRenderer> model = AddItemModel(GameObject::Create(name), name);
    ASSERT_TRUE(model);
    // Half the diagonal of a box whose longest side is about 1.
    EXPECT_NEAR(model->mesh->Bounds().radius, 0.75f, 0.25f);
    EXPECT_GT(Volume(model->mesh->Data()), 0);
  }
}

TEST_F(Items, OnlyKnownNamesAreDressed) {
  GameObject& object = GameObject::Create("Item");
  EXPECT_FALSE(ItemSprite("apple"));
  EXPECT_FALSE(AddItemModel(object, "apple"));
  EXPECT_FALSE(AddPlacedTrapModel(object, "Apple"));
  // A refusal must leave no half-built parts behind. It is checked before the real traps below add
  // theirs to the same object.
  EXPECT_TRUE(object.Components().empty());
  for (const char* trap : {"Traps", "Super Traps", "Flash Traps"})
    EXPECT_TRUE(AddPlacedTrapModel(object, trap));
}

TEST_F(Items, AMonsterFollowsItsFlagsAndIdlesWithoutOne) {
  GameObject& monster = GameObject::Create("Cactus");
  AddItemModel(monster, "Cactus");
  const Ref<Animator> animator = monster.Get<Animator>();
  runtime.Frame(0.02f);
  for (const char* flag : {"walk", "run", "taunting", "attack", "victory", "die"}) {
    animator->SetBool(flag, true);
    // The animator changes state during a frame, so the flag is set first and the state read after
    // it.
    runtime.Frame(0.02f);
    EXPECT_EQ(animator->CurrentState(), flag);
    // Cleared before the next flag is set, so that no two compete for the state.
    animator->SetBool(flag, false);
  }
  runtime.Frame(0.02f);
  EXPECT_EQ(animator->CurrentState(), "idle");
}

}  // namespace
}  // namespace wyldra::art
