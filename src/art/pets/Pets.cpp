/*
 * Hands out the pets' shared assets and fits them onto game objects. Materials, textures and
 * portraits are lists built once, on first use, and the last two are made from the materials.
 * Materials and textures both follow kPetElements, so one index means the same element in either.
 */
#include "art/pets/Pets.h"

#include <algorithm>

#include "art/pets/PetModel.h"
#include "platform/graphics/BlobShadow.h"

namespace wyldra::art {
namespace {

constexpr int kPortraitSide = 320;
constexpr float kShadowSpread = 1.25f;

// One past the last rank for an unknown rarity.
size_t RankIndex(std::string_view rarity) {
  // DressPet's finery.at() rejects the index 5 with std::out_of_range. The casts to Rank need its
  // values to follow the order of kPetRarities.
  return std::ranges::find(kPetRarities, rarity) - kPetRarities.begin();
}

SpriteRef MakePortrait(std::string_view species, std::string_view rarity, const MaterialRef& coat) {
  const std::string name = std::string(species) + "_" + std::string(rarity) + "_" + coat->name;
  // The painter copies the string views, not their text, so the names must live until it runs.
  // PetPortraits passes literals, which do.
  return MakeSprite(Texture::FromPortrait(
      name, kPortraitSide, [=] { return PetModel::Of(species).Posed(Rank(RankIndex(rarity)), coat); }));
}

}  // namespace

DressedPet DressPet(GameObject& object, std::string_view species, std::string_view rarity) {
  const PetModel& model = PetModel::Of(species);
  // Looked up before anything is added, so an unknown rarity leaves the object untouched.
  const MeshRef& finery = model.finery.at(RankIndex(rarity));
  const MaterialRef& coat = PetElementMaterials().front();

  auto& animation = object.Add<Animation>();
  animation.skeleton = model.skeleton;
  animation.clips = model.clips;
  animation.defaultClip = "Idle";
  auto& body = object.Add<SkinnedMeshRenderer>(model.body, coat);
  if (finery) object.Add<SkinnedMeshRenderer>(finery, coat);
  if (Rank(RankIndex(rarity)) == Rank::Legendary) AddAura(object);
  object.Add<BlobShadow>(model.size.radius * kShadowSpread);
  return {body, animation};
}

const std::vector<MaterialRef>& PetElementMaterials() {
  static const auto materials = [] {
    std::vector<MaterialRef> all;
    std::ranges::transform(kPetElements, std::back_inserter(all), MakeCoat);
    return all;
  }();
  return materials;
}

const std::vector<TextureRef>& PetElementTextures() {
  static const auto textures = [] {
    std::vector<TextureRef> all;
    std::ranges::transform(PetElementMaterials(), std::back_inserter(all), &Material::mainTexture);
    return all;
  }();
  return textures;
}

PetSize SizeOfPet(std::string_view species) { return PetModel::Of(species).size; }

const std::vector<SpriteRef>& PetPortraits() {
  // 12 species * 5 rarities * 5 elements make 300 sprites, with the element changing fastest:
  // Fox_Rare_Fire is at 5 * 25 + 2 * 5 + 0 = 135.
  static const auto portraits = [] {
    std::vector<SpriteRef> all;
    for (const std::string_view species : kPetSpecies) {
      for (const std::string_view rarity : kPetRarities) {
        for (const MaterialRef& coat : PetElementMaterials())
          all.push_back(MakePortrait(species, rarity, coat));
      }
    }
    return all;
  }();
  return portraits;
}

}  // namespace wyldra::art
