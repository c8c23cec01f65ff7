#include "art/worlds/Worlds.h"
#include "catching/camera/FollowGyro.h"
#include "catching/camera/SwitchModeCamController.h"
#include "catching/encounter/TreeRandomSpawn.h"
#include "platform/graphics/Camera.h"
#include "platform/input/ArCamera.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "scenes/catching/CatchScene.h"
#include "scenes/common/CameraPicture.h"

namespace wyldra::scenes {
namespace {

// In both modes the player stands at the origin, on ground at height 0, and at first faces +z.
constexpr float kEyeHeight = 1.6f;
constexpr float kEyePitchDegrees = 8;
constexpr Vec3 kSpawnPoint{0, 0, 5.2f};
constexpr Vec3 kGroundSize{200, 2, 200};

/// A pet that appears at the spawn point keeps to this patch around it, which is all in view.
constexpr Vec2 kPatchSize{1.2f, 1};
/// Any other pet roams this field, never so near the player that it would not fit the screen.
constexpr Vec2 kFieldSize{13, 9};
constexpr float kPersonalSpace = 4.2f;
/// An agent keeps to the surface nearest to it, so this step is all that parts the field from the patch.
constexpr Vec3 kFieldCenter{0, 0.01f, 4.5f};
constexpr float kAgentRadius = 0.25f;
constexpr float kMeadowRange = 7;
constexpr float kNearestTree = 14;

GameObject& Mark(std::string name, Vec3 position) {
  GameObject& mark = GameObject::Create(std::move(name));
  mark.localPosition = position;
  return mark;
}

NavMeshSurface& AddWalkable(GameObject& middle, Vec2 size) {
  NavMeshSurface& surface = middle.Add<NavMeshSurface>();
  surface.agentRadius = kAgentRadius;
  surface.size = size + 2 * kAgentRadius;
  return surface;
}

GameObject& BuildGround() {
  GameObject& ground = GameObject::Create("Ground");
  BoxCollider& floor = ground.Add<BoxCollider>();
  floor.size = kGroundSize;
  floor.center.y = -kGroundSize.y / 2;
  AddWalkable(Mark("Patch", kSpawnPoint), kPatchSize);
  AddWalkable(Mark("Field", kFieldCenter), kFieldSize).obstacles = {{0, -kFieldCenter.z, kPersonalSpace}};
  return ground;
}

/// The returned object turns with the phone and holds the rings; its camera looks a little down from it.
GameObject& BuildEye(std::string name, art::Place place) {
  GameObject& eye = Mark(std::move(name), kEyeHeight * kUp);
  GameObject& camera = eye.AddChild("Camera");
  camera.tag = Camera::kMainTag;
  camera.localRotation = Euler(kEyePitchDegrees, 0, 0);
  camera.Add<Camera>().sky = art::WorldSky(place);
  return eye;
}

/// Moves a tree out from where it could stand between the player and a pet.
class KeepsClear : public Component {
  void Awake() override {
    Vec3& position = Object().localPosition;
    if (glm::length(position) < kNearestTree) position += kNearestTree * (LookRotation(position) * kForward);
  }
};

TreeRandomSpawn& BuildWood(PetCatchController& catcher) {
  TreeRandomSpawn& wood = GameObject::Create("Trees").Add<TreeRandomSpawn>();
  wood.centerPoint = wood.Object();
  wood.petCatchController = catcher;
  for (const Template& tree : art::Trees()) {
    wood.trees.push_back({tree.name, [build = tree.build](GameObject& object) {
                            build(object);
                            object.Add<KeepsClear>();
                          }});
  }
  return wood;
}

}  // namespace

void BuildCatchGrounds(const CatchScene& scene) {
  PetCatchController& catcher = scene.catcher;
  SwitchModeCamController& modes = scene.gameManager.Add<SwitchModeCamController>();
  modes.petCatchController = catcher;
  catcher.switchModeCamController = modes;
  catcher.ground = catcher.groundParent = modes.ARgroundParent = modes.groundParent = BuildGround();
  catcher.getPositionSpawnPet = modes.ARpositionSpawnPet = modes.positionSpawnPet =
      Mark("SpawnPoint", kSpawnPoint);

  catcher.parent = modes.arCam = BuildEye("AR Camera", art::Place::TownSquare);
  modes.arCam->Add<ArCamera>();
  AddCameraPicture(modes.arCam);
  modes.treeRandomSpawn = BuildWood(catcher);

  modes.normalCam = BuildEye("Normal Camera", art::Place::Meadow);
  modes.normalCam->Add<FollowGyro>();
  modes.normalCam->SetActive(false);
  catcher.tranformOfRingNoneAR = modes.normalCam->AddChild("Hand");
  catcher.tranformOfRingNoneAR->localPosition = kRingInHand;
  modes.environment = GameObject::Create("Environment");
  art::AddWorld(modes.environment, art::Place::Meadow);
  modes.environment->SetActive(false);
  modes.centerPoint = modes.positionSpawnPet;
  modes.range = kMeadowRange;
}

}  // namespace wyldra::scenes
