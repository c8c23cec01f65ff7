/*
 * Keeps one table of items, built on first use, and answers by name with a model for the scene or
 * a picture for the interface. The table holds recipes for meshes along with their materials and
 * view directions. Sprites are made from it in the same order, so an item's position in the table
 * also finds its sprite. The table must not change once built, because sprites and lookups hold
 * references into it.
 */
#include "art/items/Items.h"

#include <algorithm>
#include <limits>

#include "art/items/MonsterRig.h"
#include "art/items/models/CatchingGear.h"
#include "art/items/models/Foods.h"
#include "art/items/models/Toys.h"
#include "art/items/models/Treasure.h"
#include "art/items/models/Trimmings.h"
#include "platform/graphics/Portrait.h"
#include "platform/graphics/SkinnedMeshRenderer.h"

namespace wyldra::art {
namespace {

constexpr int kSpriteSide = 256;  // Pixels.
constexpr Vec3 kFromFront{0.35f, 0.2f, 1};
constexpr Vec3 kFromAbove{0.35f, 0.55f, 1};
constexpr Vec3 kFromSide{1, 0.3f, 1};

using MakeShape = std::function<Shape()>;

// The table fills these by position as well as by name, so the order of the first four fields
// matters.
struct Item {
  std::string_view name;
  MeshRef mesh;
  Vec3 viewFrom = kFromFront;
  MaterialRef material{};            // None is Plastic().
  MeshRef pictured{};                // What the sprite shows, if not the mesh.
  MeshRef placed{};                  // Traps only.
  const Monster* monster = nullptr;  // Monster toys only.
};

MaterialRef Plastic(std::string name = "Toy", Rgb color = paint::kWhite, float gloss = 0.35f) {
  return MakeMaterial(
      {.name = std::move(name), .color = Color::Hex(color), .gloss = gloss, .outlineWidth = 0.016f});
}

// About its middle, and 1 unit in its largest dimension.
MeshRef Centred(MakeShape make) {
  // The recipe is kept and run later, so it owns `make`.
  return MeshOf([make = std::move(make)] {
    const Shape shape = make();
    // Starting from the opposite extremes lets the first point set both corners. The shape needs
    // at least one point and some size, or the scale has no meaning.
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high = -low;
    for (const Vertex& point : shape.points) {
      low = glm::min(low, point.position);
      high = glm::max(high, point.position);
    }
    const Vec3 size = high - low;
    // Moved before it is scaled, so that it shrinks about its own middle. A model from 0 to 2 in
    // height, and narrower than that, moves down by 1 and is halved.
    return shape.At(-(low + high) / 2.0f).Scaled(1 / std::max({size.x, size.y, size.z}));
  });
}

// Only the shut trap is centred, for throwing. The set one keeps its own origin, so that it stands
// on the ground.
Item Trap(std::string_view name, TrapKind kind) {
  return {.name = name, .mesh = Centred([kind] { return ShutTrap(kind); }), .placed = MeshOf([kind] {
                                                                              return SetTrap(kind);
                                                                            })};
}

// Not centred, because the joints given to the rig are in the coordinates of the unmoved shape.
// The item keeps a pointer to `monster`, which must outlive the table.
Item MonsterToy(std::string_view name, const Monster& monster, Vec3 viewFrom = kFromFront) {
  return {.name = name, .mesh = MeshOf(monster.shape), .viewFrom = viewFrom, .monster = &monster};
}

std::vector<Item> ListItems() {
  const MaterialRef plastic = Plastic();
  const MaterialRef matt = Plastic("Matt", paint::kWhite, 0);
  // The order here is also that of ItemSprites(). Names must differ, as a lookup stops at the
  // first match.
  std::vector<Item> items{
      {"Ring", Centred(CatchRing)},
      {"Incense", Centred(Incense)},
      {"Super Incense", Centred(SuperIncense)},
      Trap("Traps", TrapKind::Normal),
      Trap("Super Traps", TrapKind::Super),
      Trap("Flash Traps", TrapKind::Flash),
      {"Apple", Centred(Apple)},
      {"Marmalade - yellow", Centred(LemonMarmalade)},
      {"Marmalade - pink", Centred(BerryMarmalade)},
      {"Bread", Centred(Loaf), kFromAbove, matt},
      {"Small Bread", Centred(Bun), kFromFront, matt},
      {"Big Bread", Centred(TinLoaf), kFromAbove, matt},
      {"Special Bread", Centred(StarBread)},
      {"Power Bread", Centred(SeededCob), kFromAbove, matt},
      {"Speed Bread", Centred(WingedCroissant), kFromFront, matt},
      {"Milk", Centred(MilkCarton), kFromFront, matt},
      {"Special Milk", Centred(HoneyMilk)},
      {"Balloon", MeshOf(Balloon), kFromFront, BalloonMaterials().front()},
      {"Teddy Bear", Centred(TeddyBear), kFromFront, matt},
      {"Baseball", Centred(Baseball)},
      {"Beachball", Centred(Beachball)},
      {.name = "Table Tennis", .mesh = Centred(TableTennisBall), .pictured = MeshOf(TableTennisSet)},
      {"Goal", MeshOf(Goal)},
      MonsterToy("Snail", kSnail, kFromSide),
      MonsterToy("Octopus", kOctopus),
      MonsterToy("Chest", kMimicChest),
      MonsterToy("Rooster", kRooster, kFromSide),
      MonsterToy("Cactus", kCactus),
      {"Crystal", Centred(Crystal)},
      {"Diamond", Centred(Diamond)},
      {"Gold", Centred(GoldCoin)},
      {"GoldCoins", Centred(GoldCoins), kFromAbove},
      {"GoldPouch", Centred(GoldPouch)},
      {"GoldSack", Centred(GoldSack)},
      {"GoldChest", Centred(GoldChest), kFromAbove},
  };
  for (Item& item : items) {
    // Items that name no material share this one, and from here on neither field is empty.
    if (!item.material) item.material = plastic;
    if (!item.pictured) item.pictured = item.mesh;
  }
  return items;
}

// Returned by reference from a static, so that pointers to the items stay good for the whole run.
const std::vector<Item>& Items() {
  static const std::vector<Item> items = ListItems();
  return items;
}

// Matches the exact name, case and spaces included, and gives null for an unknown one.
const Item* FindItem(std::string_view name) {
  const auto found = std::ranges::find(Items(), name, &Item::name);
  return found == Items().end() ? nullptr : &*found;
}

// The picture's recipe refers to the item and does not copy it, so pass only an element of
// Items(), never a temporary.
SpriteRef Photograph(const Item& item) {
  return MakeSprite(Texture::FromPortrait(std::string(item.name), kSpriteSide, [&item] {
    return Portrait{.parts = {{.mesh = item.pictured, .material = item.material}}, .viewFrom = item.viewFrom};
  }));
}

}  // namespace

Ref<MeshRenderer> AddItemModel(GameObject& object, std::string_view name) {
  const Item* item = FindItem(name);
  // An unknown name leaves the object untouched.
  if (!item) return {};
  if (!item->monster) return &object.Add<MeshRenderer>(item->mesh, item->material);
  // Monster toys need a skeleton to bend their mesh, so they get the rig and a skinned renderer.
  // It is handed back as its base type, so callers treat all items alike.
  AddMonsterRig(object, item->monster->joints);
  return static_cast<MeshRenderer*>(&object.Add<SkinnedMeshRenderer>(item->mesh, item->material));
}

Ref<MeshRenderer> AddPlacedTrapModel(GameObject& object, std::string_view name) {
  const Item* item = FindItem(name);
  if (!item || !item->placed) return {};
  return &object.Add<MeshRenderer>(item->placed, item->material);
}

// The first, red, also dresses the "Balloon" item and so appears in its picture.
const std::vector<MaterialRef>& BalloonMaterials() {
  constexpr float kRubberGloss = 0.8f;
  static const std::vector<MaterialRef> materials{
      Plastic("Red", 0xff5468, kRubberGloss), Plastic("Blue", 0x45b2ff, kRubberGloss),
      Plastic("Yellow", 0xffdc3f, kRubberGloss), Plastic("Violet", 0xb57cff, kRubberGloss)};
  return materials;
}

const std::vector<SpriteRef>& ItemSprites() {
  static const std::vector<SpriteRef> sprites = [] {
    std::vector<SpriteRef> all;
    // One sprite for each item, none skipped, or ItemSprite() would pick the wrong one.
    for (const Item& item : Items()) all.push_back(Photograph(item));
    return all;
  }();
  return sprites;
}

SpriteRef ItemSprite(std::string_view name) {
  const Item* item = FindItem(name);
  // The item's distance from the start of the table is the sprite's index: "Ring" gives 0 and
  // "Apple" gives 6.
  return item ? ItemSprites()[item - Items().data()] : nullptr;
}

}  // namespace wyldra::art
