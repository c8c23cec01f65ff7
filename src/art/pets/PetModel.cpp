/*
 * Builds what one species shares from its Figure recipe. The constructor derives size, skeleton
 * and clips at once, but passes the meshes on as functions that can run later. Of keeps one model
 * per species, and Posed combines a model's parts for a picture.
 */
#include "art/pets/PetModel.h"

#include <algorithm>
#include <map>

#include "art/pets/BodyMesh.h"
#include "art/pets/Clips.h"
#include "art/pets/species/Anatomy.h"

namespace wyldra::art {
namespace {

constexpr float kHeadRadius = 0.55f;

std::shared_ptr<const Figure> FigureOf(std::string_view name) {
  using namespace species;
  static const std::map<std::string_view, Figure (*)()> recipes{
      {"Dog", Dog},       {"Elephant", Elephant}, {"Raccoon", Raccoon},
      {"Dragon", Dragon}, {"Penguin", Penguin},   {"Fox", Fox},
      {"Bear", Bear},     {"Bat", Bat},           {"Wild_Boar", WildBoar},
      {"Deer", Deer},     {"Duck", Duck},         {"Cat", Cat}};
  return std::make_shared<Figure>(recipes.at(name)());
}

}  // namespace

const PetModel& PetModel::Of(std::string_view species) {
  static std::map<std::string, PetModel> models;
  // Constructs a model only when the species is new. Map nodes never move, so references handed
  // out earlier stay valid.
  return models.try_emplace(std::string(species), species).first->second;
}

PetModel::PetModel(std::string_view species) {
  const auto figure = FigureOf(species);
  // Leaves room for a crown at every rank, since all ranks share this size.
  size = {std::max(figure->Height(), figure->crown.y + kCrownHeight) * figure->scale,
          kHeadRadius * figure->scale};
  skeleton = MakePetSkeleton(*figure);
  clips = MakePetClips(*figure);
  // Each function holds its own share of the figure, which must outlive this constructor.
  body = MakeMesh([figure] { return BuildBody(*figure); },
                  MakeMesh([figure] { return BuildBody(*figure, kPlainSkinCell); }));
  // Rank 0 keeps a null mesh, which Posed and DressPet skip.
  for (size_t rank = 1; rank < finery.size(); ++rank) {
    finery[rank] = MakeMesh([figure, rank] { return BuildFinery(*figure, Rank(rank)); });
  }
}

Portrait PetModel::Posed(Rank rank, const MaterialRef& coat, std::string_view clip, float seconds) const {
  // An unknown name gives end(), whose index equals clips.size(), so at() throws.
  const auto named =
      std::ranges::find_if(clips, [&](const AnimationClipRef& each) { return each->name == clip; });
  const std::vector<Mat4> bones = skeleton->Skin(clips.at(named - clips.begin())->PoseAt(*skeleton, seconds));
  Portrait portrait{.viewFrom = {0.72f, 0.2f, 1}, .fill = 0.95f};
  for (const MeshRef& mesh : {body, finery[static_cast<size_t>(rank)]}) {
    if (mesh) portrait.parts.push_back({.mesh = mesh, .material = coat, .bones = bones});
  }
  return portrait;
}

}  // namespace wyldra::art
