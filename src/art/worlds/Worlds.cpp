/*
 * Turns layouts into game objects: it pairs each Place with a layout function and a camera
 * setting, and hands out meshes, materials, skies and tree templates. Meshes are kept per Place
 * and shared by all objects that show it. AddWorld and AddWorldCamera are independent of each
 * other, but both look the Place up in the same table, where a missing entry makes at() throw.
 */
#include "art/worlds/Worlds.h"

#include <map>

#include "art/worlds/Layouts.h"
#include "art/worlds/Nature.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"

namespace wyldra::art {
namespace {

struct Setting {
  Diorama (*layout)();
  Vec3 eye;
  float pitch;
  float fieldOfView;
};

const std::map<Place, Setting> kSettings{
    {Place::Stage, {StageLayout, kStageEye, 7, 50}},
    {Place::Meadow, {MeadowLayout, {0, 1.8f, 0}, 8, 60}},
    {Place::Clearing, {ClearingLayout, kClearingEye, 14, 60}},
    {Place::Arena, {ArenaLayout, kArenaEye, 17, 46}},
    {Place::Garden, {GardenLayout, kPlayEye, 11, 60}},
    {Place::Beach, {BeachLayout, kPlayEye, 11, 60}},
    {Place::TownSquare, {TownSquareLayout, {0, 1.6f, 0}, 8, 60}},
};

SkyRef PaintSky(std::string name, Rgb zenith, Rgb horizon, Rgb light) {
  // The ground has the horizon's colour, so the sky itself shows no line between them.
  return MakeSky({.name = std::move(name),
                  .zenith = Color::Hex(zenith),
                  .horizon = Color::Hex(horizon),
                  .ground = Color::Hex(horizon),
                  .light = Color::Hex(light),
                  .hazeStart = 22,
                  .hazeEnd = 120,
                  .hazeStrength = 0.4f});
}

const MaterialRef& SceneryMaterial() {
  static const MaterialRef material = MakeMaterial({.name = "Scenery", .rim = 0.08f, .softness = 0.16f});
  return material;
}

/// Unlit is the cheapest way to fill the screen, but only a lit backdrop follows the stage's changing sky.
const MaterialRef& BackdropMaterial(Place place) {
  static const MaterialRef unlit = MakeMaterial({.name = "Backdrop", .shading = Shading::Unlit});
  return place == Place::Stage ? SceneryMaterial() : unlit;
}

const std::vector<MeshRef>& Meshes(Place place) {
  static std::map<Place, std::vector<MeshRef>> built;
  std::vector<MeshRef>& meshes = built[place];
  // Filled on the first request for a Place and then reused. The parts share one Lazy layout,
  // since each closure holds the pointer, so the layout isn't run separately for every part.
  // References into a std::map survive later insertions, which makes it sound to return one.
  if (meshes.empty()) {
    // The layout is freed once the last part has been meshed.
    const auto diorama = std::make_shared<Lazy<Diorama>>(kSettings.at(place).layout);
    for (int part = 0; part < Diorama::kParts; ++part) {
      meshes.push_back(MeshOf([diorama, part] { return diorama->Get().Part(part); }));
    }
  }
  return meshes;
}

// The mesh is requested once and captured, so all trees made from the template share it. A plain
// function pointer is taken, so a lambda passed here can't capture anything.
Template Tree(std::string name, Shape (*shape)()) {
  const MeshRef mesh = MeshOf(shape);
  return {std::move(name), [mesh](GameObject& tree) { tree.Add<MeshRenderer>(mesh, SceneryMaterial()); }};
}

}  // namespace

void AddWorld(GameObject& object, Place place) {
  for (int part = 0; part < Diorama::kParts; ++part) {
    object.Add<MeshRenderer>(Meshes(place)[part],
                             part == Diorama::kBackdrop ? BackdropMaterial(place) : SceneryMaterial());
  }
}

// Reuses a camera that the object already has, so it can be called again for another Place. It
// overwrites sky, field of view, position and rotation, including any yaw or roll.
void AddWorldCamera(GameObject& object, Place place) {
  const Setting& setting = kSettings.at(place);
  Camera& camera = object.Get<Camera>() ? *object.Get<Camera>() : object.Add<Camera>();
  camera.sky = WorldSky(place);
  camera.fieldOfView = setting.fieldOfView;
  object.localPosition = setting.eye;
  object.localRotation = Euler(setting.pitch, 0, 0);
}

SkyRef WorldSky(Place place) {
  static const SkyRef tropical = PaintSky("Tropical", 0x2fa4f5, 0xc4f2ff, 0xffffff);
  // Every Place but the beach gets the first stage sky, so the order of that list matters.
  // Returning by value copies the reference before the temporary list is destroyed.
  return place == Place::Beach ? tropical : StageSkies().front();
}

std::vector<SkyRef> StageSkies() {
  static const std::vector<SkyRef> skies{
      PaintSky("Day", 0x3aa6f8, 0xc8eaff, 0xffffff), PaintSky("Morning", 0x38a8fa, 0xfff0dc, 0xfffaee),
      PaintSky("Sunset", 0xa878f5, 0xffcf94, 0xfff0e0), PaintSky("Dusk", 0x2a34a8, 0xe8a0dc, 0xece8ff)};
  return skies;
}

std::vector<Template> Trees() {
  // Built on the first call; later calls copy the list, and the copies still refer to the same
  // meshes.
  static const std::vector<Template> trees{Tree("LeafyTree", [] { return LeafyTree(kGreenLeaves, 10); }),
                                           Tree("FirTree", [] { return FirTree(9); })};
  return trees;
}

}  // namespace wyldra::art
