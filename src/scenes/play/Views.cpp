/*
 * Sets up the two ways of seeing the play scene: a phone camera, and a tripod camera that looks at
 * a garden or beach terrain. One SwitchCamera on the game manager ties them together: each builder
 * stores its cameras, terrains or panels in it, and the buttons call back into it. Both cameras
 * come from the same builder, so they carry the same markers and fireworks. The tripod camera, its
 * pan buttons and both terrains start inactive, so the scene opens on the phone camera.
 */
#include "art/effects/Effects.h"
#include "art/items/Items.h"
#include "art/worlds/Worlds.h"
#include "platform/graphics/Camera.h"
#include "platform/input/ArCamera.h"
#include "play/PlayNames.h"
#include "play/camera/ARCameraOutHit.h"
#include "play/camera/RotateCamera.h"
#include "play/camera/SwitchCamera.h"
#include "play/camera/TerrainControl.h"
#include "play/camera/TestCameraNotTracking.h"
#include "play/toys/GoalVFX.h"
#include "scenes/common/CameraPicture.h"
#include "scenes/kit/Kit.h"
#include "scenes/play/Layout.h"
#include "scenes/play/PlayScene.h"
#include "scenes/play/staging/ThrowPen.h"

namespace wyldra::scenes {

using namespace kit;
using namespace PlayLayout;

namespace {

/// The terrains are laid out for a camera this far before their middle.
constexpr float kTerrainAhead = 7;
// The y is also given to the band that holds both buttons, so the band and its buttons change size
// together.
constexpr Vec2 kPanButton{120, 150};
constexpr float kPanButtonHeight = 760;

// The terrain is placed from kStandpoint, where both cameras are mounted as well, so a new
// standpoint moves ground and eye together. It stays inactive until something switches it on
// through the reference in SwitchCamera.
GameObject& BuildTerrain(std::string name, art::Place place) {
  GameObject& terrain = GameObject::Create(std::move(name));
  terrain.localPosition = kStandpoint + kTerrainAhead * kForward;
  art::AddWorld(terrain, place);
  terrain.SetActive(false);
  return terrain;
}

// Turning the offset by the opposite of the camera's starting pitch cancels that pitch, so the
// marker begins level with the eye, at the full distance ahead, rather than down along the tilted
// line of sight. As a child of the camera it then follows each turn. A different starting pitch
// has to be changed through kEyePitchDegrees, or the two no longer cancel.
GameObject& MarkAhead(GameObject& camera, std::string name, float distance) {
  GameObject& marker = camera.AddChild(std::move(name));
  marker.localPosition = Euler(-kEyePitchDegrees, 0, 0) * (distance * kForward);
  return marker;
}

/// Carries the places that stay ahead of the player, wherever they look.
GameObject& BuildCamera(GameObject& mount, art::Place place) {
  // The mount takes the standpoint and the eye height, which leaves the camera's own position at
  // zero and its rotation with the pitch alone.
  mount.localPosition = kStandpoint + kEyeHeight * kUp;
  GameObject& camera = mount.AddChild(PlayObject::kCamera);
  // Both cameras get the main tag. They do not compete at the start, because the tripod camera is
  // switched off as soon as it is built.
  camera.tag = Camera::kMainTag;
  camera.localRotation = Euler(kEyePitchDegrees, 0, 0);
  camera.Add<Camera>().sky = art::WorldSky(place);
  MarkAhead(camera, PlayTag::kComeInPlace, kComeInDistance).tag = PlayTag::kComeInPlace;
  MarkAhead(camera, "PlaceSpawnPet", kSpawnDistance).tag = PlayTag::kSpawnPlace;
  MarkAhead(camera, PlayObject::kGoalPlace, kGoalDistance);

  GameObject& fireworks = MarkAhead(camera, PlayObject::kFireworks, kGoalDistance);
  // The marker begins at eye height and inherits the camera's pitch. Setting height and rotation
  // in world terms puts the fireworks on the ground and upright, which has to happen after they
  // are attached to the camera.
  fireworks.SetPosition(WithY(fireworks.Position(), 0));
  fireworks.SetRotation(kNoRotation);
  art::AddEffect(fireworks, art::Effect::Fireworks);
  // The effect would otherwise go off as the scene opens, instead of waiting for a goal.
  fireworks.Add<GoalVFX>().Object().Get<ParticleSystem>()->playOnAwake = false;
  return camera;
}

// The ArCamera sits on the mount and the rendering camera is its child, so the pitch and the
// markers are kept apart from the tracked object.
GameObject& BuildPhoneCamera() {
  GameObject& phone = GameObject::Create("AR Session");
  phone.Add<ArCamera>();
  GameObject& camera = BuildCamera(phone, art::Place::TownSquare);
  camera.Add<ARCameraOutHit>();
  AddCameraPicture(camera, kStandpoint);
  return camera;
}

// Fills in the tripod half of SwitchCamera: the camera itself and the group of pan buttons, both
// hidden at first. RotateCamera gets a reference back to SwitchCamera.
void BuildTerrainCamera(const PlayScene& scene, SwitchCamera& modes) {
  GameObject& camera = BuildCamera(GameObject::Create("Tripod"), art::Place::Beach);
  camera.SetActive(false);
  camera.Add<TerrainControl>().camera = camera;
  RotateCamera& pan = camera.Add<RotateCamera>();
  pan.switchCamera = modes;
  modes.mainCamera = camera;

  modes.moveCameraButton = Group(scene.hud, "MoveCamera", BottomBand(kPanButton.y, kPanButtonHeight, 16));
  modes.moveCameraButton->SetActive(false);
  Button& left = IconButton(modes.moveCameraButton, "RotateLeft", "previous", Tone::Blue,
                            At(Alignment::Left, kPanButton));
  // Press starts the turn and release stops it, so the view pans for as long as the button is
  // held. Each direction needs its own pair of handlers.
  left.onPress.Add(pan, &RotateCamera::RotateLeft);
  left.onRelease.Add(pan, &RotateCamera::StopRotateLeft);
  Button& right =
      IconButton(modes.moveCameraButton, "RotateRight", "next", Tone::Blue, At(Alignment::Right, kPanButton));
  right.onPress.Add(pan, &RotateCamera::RotateRight);
  right.onRelease.Add(pan, &RotateCamera::StopRotateRight);
}

// The close button calls the same ChangeMapPanel as the Places button in BuildViews, so opening
// and closing both go through SwitchCamera, which holds the frame.
void BuildMapPanel(const PlayScene& scene, SwitchCamera& modes) {
  const Popup popup = MakePopup(scene.canvas, "MapHolder", "Where to play?");
  popup.OpenByShowing();
  popup.CloseButton("ChangeMapPanel").onClick.Add(modes, &SwitchCamera::ChangeMapPanel);
  GameObject& row = EvenRow(popup.body, High(400));
  // The name labels the object, while the key is the caption that the player reads. The button is
  // returned so that each call can attach its own map.
  const auto choice = [&](const char* name, const char* key, const char* emblem, Tone tone) -> Button& {
    Button& button = PlainButton(row, name, tone, Fill());
    kit::Portrait(button.Object(), At(Alignment::Top, Vec2(240), {0, 36})).sprite = art::ItemSprite(emblem);
    Caption(button.Object(), key, BottomBand(80, 30, 16), kOutlined.Sized(54));
    return button;
  };
  choice("OpenMap1", "Garden", "Apple", Tone::Green).onClick.Add(modes, &SwitchCamera::OpenMap1);
  choice("OpenMap2", "Beach", "Beachball", Tone::Blue).onClick.Add(modes, &SwitchCamera::OpenMap2);
  modes.mapHolderPanel = popup.frame;
}

// The watcher lives on the game manager rather than in the popup, and holds the popup's backdrop
// and frame. It is returned because the camera button has to report to it too.
TestCameraNotTracking& BuildTrackingPopup(const PlayScene& scene, SwitchCamera& modes) {
  const Popup popup =
      MakePopup(scene.canvas, "ARchangeBackgroundPopUp", "Notice", Layer::TopPopup, Tone::Blue);
  TestCameraNotTracking& watcher = scene.gameManager.Add<TestCameraNotTracking>();
  watcher.ARchangeBackground = popup.backdrop;
  watcher.ARchangeBackgroundPopUp = popup.frame;
  popup.Prize("camera", 260);
  popup.Message("The camera cannot find the ground. Play on the beach instead?");
  GameObject& answers = EvenRow(popup.body, High(kButtonBox.size.y));
  Button& stay = TextButton(answers, "changeSceneStatusFalse", "No", Tone::Red);
  stay.onClick.Add(watcher, &TestCameraNotTracking::changeSceneStatusFalse);
  Button& leave = TextButton(answers, "OpenMap2", "Yes", Tone::Green);
  leave.onClick.Add(modes, &SwitchCamera::OpenMap2);
  // Either answer also closes the popup, in addition to its own action above. Another answer would
  // have to join this list.
  for (Button* answer : {&stay, &leave})
    answer->onClick.Add(watcher, &TestCameraNotTracking::CloseChangeARmodePopup);
  return watcher;
}

}  // namespace

// SwitchCamera has to come first, since the builders below store their objects in it or bind
// buttons to it.
void BuildViews(const PlayScene& scene) {
  SwitchCamera& modes = scene.gameManager.Add<SwitchCamera>();
  modes.arCamera = BuildPhoneCamera();
  BuildTerrainCamera(scene, modes);
  modes.terrain_1 = BuildTerrain("Garden", art::Place::Garden);
  modes.terrain_2 = BuildTerrain("Beach", art::Place::Beach);
  GameObject::Create("ThrowPen").Add<ThrowPen>();
  BuildMapPanel(scene, modes);

  Button& mode = SideButton(scene.leftColumn, "SwichCamera", "camera", "Camera");
  // The tracking popup is built while this handler is being added. A click then reaches both the
  // watcher and SwitchCamera, and the watcher is registered first.
  mode.onClick.Add(BuildTrackingPopup(scene, modes), &TestCameraNotTracking::changeSceneStatusTrue);
  mode.onClick.Add(modes, &SwitchCamera::SwichCamera);
  SideButton(scene.leftColumn, "ChangeMapPanel", "map", "Places")
      .onClick.Add(modes, &SwitchCamera::ChangeMapPanel);
}

}  // namespace wyldra::scenes
