/*
 * Assembles the play scene: first the frame, then the components that hold state and send
 * requests, then the views, panels and pickers, and near the end the pet spawner and the exit. The
 * steps share one PlayScene with references into the frame, and find other components with
 * FindByType. What a step looks up must therefore have been added by an earlier one.
 */
#include "scenes/play/PlayScene.h"

#include "core/player/ItemRepository.h"
#include "core/player/PetIsPlaying.h"
#include "core/player/PetStorageRepository.h"
#include "play/PlayNames.h"
#include "play/camera/SwitchCamera.h"
#include "play/panels/PWPpetInformation.h"
#include "play/requests/FeedingRepository.h"
#include "play/requests/PlayPetRepository.h"
#include "play/requests/UserInforRwpRepository.h"
#include "play/spawn/ChoicePet.h"
#include "play/spawn/OpenShopItem.h"
#include "play/spawn/PetSavedData.h"
#include "play/spawn/SpawnPetStart.h"
#include "scenes/common/Adverts.h"
#include "scenes/common/PetStoragePanel.h"
#include "scenes/common/RewardPopups.h"
#include "scenes/common/Sharing.h"
#include "scenes/kit/Kit.h"
#include "scenes/play/PetWords.h"
#include "scenes/play/PlayGround.h"
#include "scenes/play/PlayPets.h"
#include "startup/TransitionBetwenScenes.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr float kColumnTop = 190;

PlayScene BuildFrame() {
  const PlayerScene frame = BuildPlayerScene();
  const auto column = [&](Alignment corner) -> GameObject& {
    GameObject& buttons = Column(frame.hud, At(corner, {kSideButtonSize.x, 560}, {4, kColumnTop}), 10);
    buttons.tag = kSideColumnTag;
    return buttons;
  };
  // The braces fill the base and then the references in the order of their declaration. Both
  // columns have the same type, so swapping them would compile and exchange the sides.
  return {frame, column(Alignment::TopLeft), column(Alignment::TopRight), Group(frame.hud, "Actions")};
}

// Has to run before the panels are built: LeadToShop looks up the OpenShopItem added here, and
// BuildMilestonePopup the UserInforRwpRepository.
void AddHolders(const PlayScene& scene) {
  scene.gameManager.Add<PetIsPlaying>().textConversation = SpeechBubble();
  scene.gameManager.Add<PetSavedData>();
  scene.gameManager.Add<OpenShopItem>();
  scene.AddRepository<PetStorageRepository>();
  scene.AddRepository<ItemRepository>();
  scene.gameManager.Add<UserInforRwpRepository>();
  scene.AddRepository<FeedingRepository>();
  scene.AddRepository<PlayPetRepository>().localizedString = scene.message.localize;
}

// Shared by the spawner for the scene's start and the ChoicePet on each storage row, so that a pet
// is placed with the same templates either way.
void Equip(PetPlacer& placer) {
  placer.petPrefabs = PlayPets();
  placer.groundPrefabs = Ground();
  // The marker has nothing but its tag, by which it can be found.
  placer.cubePlacePrefabs = {"PlaceOfPet", [](GameObject& marker) { marker.tag = PlayTag::kComeInMarker; }};
  placer.switchCamera = FindByType<SwitchCamera>();
}

void BuildSpawner(const PlayScene& scene) {
  SpawnPetStart& spawner = GameObject::Create("PetSpawner").Add<SpawnPetStart>();
  Equip(spawner);
  // Reads the reference that Equip has just set, so the two lines cannot change places.
  spawner.placeToSpawnGrpund = spawner.switchCamera->arCamera;
  spawner.pWPpetInformation = FindByType<PWPpetInformation>();

  const Popup notice = MakePopup(scene.canvas, "NoPet", "Notice", Layer::Popup, Tone::Blue);
  notice.OpenByShowing();
  notice.Prize("ring", 280);
  notice.Message("You have no pet yet. Catch one, then come back to play!");
  notice.Action("GoToLoadingScene", "OK")
      .onClick.Add(scene.transition, &TransitionBetwenScenes::GoToLoadingScene);
  spawner.noPetNotice = notice.frame;
}

void BuildPetSwitch(const PlayScene& scene) {
  // Gives a storage row a ChoicePet of its own and lets the row's button call it.
  const auto equipRow = [](PetButtonController& row, Button& button) {
    ChoicePet& choice = row.Object().Add<ChoicePet>();
    Equip(choice);
    button.onClick.Add(choice, &ChoicePet::SpawnPet);
  };
  const PetStoragePanel storage =
      BuildPetStoragePanel(scene.canvas, {.rowName = "SpawnPet", .equipRow = equipRow});
  SideButton(scene.actions, "OpenPetStorageCanvas", "paw", "Pets", AboveAction(Alignment::BottomLeft))
      .onClick.Add(storage.manager, &PetStorageManager::OpenPetStorageCanvas);
}

// The closing button is found by its name, so that name must match the one BuildBonusPopup gives
// it.
void BuildMilestonePopup(const PlayScene& scene) {
  const GameObject& popup = BuildBonusPopup(scene.canvas, PlayObject::kBonusPopup).Object();
  // A milestone can bring crystals, which the information popup counts.
  popup.FindChild("ClosePopUpBonus")
      ->Get<Button>()
      ->onClick.Add(FindByType<UserInforRwpRepository>(), &UserInforRwpRepository::GetUserInforPWP);
}

void BuildExit(const PlayScene& scene) {
  Button& exit = scene.ExitButton("BackToMainByButtonExit");
  // Registered ahead of the scene change on the same button.
  exit.onClick.Add(FindByType<SwitchCamera>(), &SwitchCamera::BackToMainByButtonExit);
  exit.onClick.Add(scene.transition, &TransitionBetwenScenes::GoToLoadingScene);
}

}  // namespace

void LeadToShop(Button& button) {
  // Looked up anew on each call, so this works for a side button now and for shop cards built
  // later.
  const Ref<OpenShopItem> trip = FindByType<OpenShopItem>();
  button.onClick.Add(trip, &OpenShopItem::IsPlayingTrue);
  button.onClick.Add(trip, &OpenShopItem::OpenShopItemInMain);
}

// BuildViews comes before the pet switch, the pickers, the spawner and the exit, which all look up
// the SwitchCamera. The spawner also looks up the PWPpetInformation, so it stays behind
// BuildPetPanel.
void BuildPlayScene() {
  const PlayScene scene = BuildFrame();
  AddHolders(scene);
  AddRewardedAdverts(scene);
  BuildViews(scene);
  BuildPetPanel(scene);
  BuildPetSwitch(scene);
  LeadToShop(SideButton(scene.leftColumn, "OpenShopItemInMain", "shop", "Shop"));
  BuildPickers(scene);
  BuildMilestonePopup(scene);
  BuildSpawner(scene);
  BuildExit(scene);
  BuildShareButton(scene);
}

}  // namespace wyldra::scenes
