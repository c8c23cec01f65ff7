/*
 * Builds the pet storage panel and the popup for one pet, with its name, figures, level-up and
 * transfer. BuildPetPanels makes the panel and gives it the popup from BuildPetPopup. Inside the
 * popup, one PetinformationManager is the shared state: the builders fill its refs in turn, and
 * AddRequests links it with the repositories and the bonus popup. Their order matters, because
 * BuildNameLine reads manager.petUserID and BuildLevelUpPointer reads manager.confirm, which
 * earlier steps set.
 */
#include "collection/PetsLevelUpRepository.h"
#include "collection/TutorialPetLevelUp.h"
#include "collection/care/GiveNameForPetRepository.h"
#include "collection/care/PetTransferRepository.h"
#include "collection/care/PetinformationManager.h"
#include "scenes/common/ConfirmPopup.h"
#include "scenes/common/PetStoragePanel.h"
#include "scenes/hub/CollectionPanels.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

void BuildPicture(const Popup& popup, PetinformationManager& manager) {
  manager.petIcon = popup.Prize("paw", 400);
  // The level badge hangs on the icon's parent, so it is placed against the stage and not against
  // the picture.
  GameObject& stage = *manager.petIcon->Object().Parent();
  GameObject& badge =
      Pill(stage, At(Alignment::BottomLeft, {170, 170}, {30, 10}), FaceOf(Tone::Orange)).Object();
  const TextStyle style{36, kWhite, 4, LipOf(Tone::Orange)};
  Caption(badge, "Level", TopBand(44, 22), style);
  manager.petLevel = Label(badge, BottomBand(90, 16), style.Sized(76));
}

void BuildNameLine(Hub& hub, GameObject& body, PetinformationManager& manager) {
  // One button and the 12 beside it. The field gives up two such steps on its right: the check
  // button takes the outer one, and the edit button sits one step further in.
  constexpr float kStep = kTouch + 12;
  GameObject& line = Group(body, "NameLine", High(kTouch));
  InputField& field = Field(line, "nameOfPet", "Pet name", Fill(0, 0, 2 * kStep, 0));
  // The name starts out locked, and gaining focus selects the whole of it.
  field.readOnly = field.selectAllOnFocus = true;
  field.label->fontSize = 52;
  manager.petName = field;

  GiveNameForPetRepository& naming = hub.AddRepository<GiveNameForPetRepository>();
  naming.nameOfPet = field;
  // Shares the manager's hidden label, so BuildPetPopup has to fill manager.petUserID before it
  // calls this.
  naming.petUserID = manager.petUserID;
  // Two ways lead to GiveNameForPet: the end of an edit, and the check button below.
  field.onEndEdit.Add(naming, &GiveNameForPetRepository::GiveNameForPet);
  Button& edit =
      IconButton(line, "ChangeNameOfPet", "edit", Tone::Blue, At(Alignment::Right, Vec2(kTouch), {kStep, 0}));
  edit.onClick.Add(naming, &GiveNameForPetRepository::ChangeNameOfPet);
  PointAtEditButton(field, edit);
  IconButton(line, "GiveNameForPet", "check", Tone::Green, At(Alignment::Right, Vec2(kTouch)))
      .onClick.Add(naming, &GiveNameForPetRepository::GiveNameForPet);
}

void BuildFigures(GameObject& body, PetinformationManager& manager) {
  GameObject& grid = Grid(body, High(0), 2, {0, 76}, 12);
  manager.petPower = Stat(grid, "power");
  manager.petSpeed = Stat(grid, "speed");
  manager.petHealth = Stat(grid, "heart");
  manager.petRarity = Stat(grid, "star");
  manager.petWeight = Stat(grid, "weight");
  manager.petHeight = Stat(grid, "height");
}

void BuildNextLevel(GameObject& body, PetinformationManager& manager) {
  GameObject& tile = Tile(body, High(232), kInk).Object();
  Caption(tile, "Next level", TopBand(56, 8), kLight.Colored(kYellow));
  // The tile's 232 less 68 above and 12 below leaves 152, which is exactly two rows of 72 with 8
  // between them. The four comparisons fill those rows, so a fifth would need a taller tile.
  GameObject& grid = Grid(tile, Fill(12, 68, 12, 12), 2, {0, 72}, 8);
  // Lays out one cell as icon, left value, sign and right value. Measured from the right, the
  // right value takes 88, the sign 90 to 122, and the left value ends at 124, so the numbers meet
  // around the sign whatever their length.
  const auto compare = [&](const char* icon, Ref<Text>& left, const char* sign, Ref<Text>& right) {
    constexpr TextStyle kStyle = kLight.Sized(36);
    GameObject& cell = Tile(grid, Fill(), kWhite.WithAlpha(0.14f)).Object();
    Icon(cell, icon, At(Alignment::Left, {56, 56}, {8, 0}));
    left = Label(cell, Fill(60, 0, 124, 0), kStyle.Right());
    Label(cell, At(Alignment::Right, {32, 60}, {90, 0}), kStyle).text = sign;
    right = Label(cell, At(Alignment::Right, {88, 60}), kStyle.Left());
    // Keeps a long number on its one line.
    left->wrap = right->wrap = false;
  };
  // With "/" an amount in hand stands against the amount needed; with "=" a rise stands before its
  // total.
  compare("experience", manager.currentEXP, "/", manager.expNeed);
  compare("power", manager.powerUp, "=", manager.petTotalPower);
  compare("crystal", manager.currentUserCrystal, "/", manager.rubyNeed);
  compare("speed", manager.speedUp, "=", manager.petTotalSpeed);
}

/// Returns the level-up button.
Button& BuildActions(GameObject& body, PetinformationManager& manager) {
  GameObject& actions = EvenRow(body, High(200));
  TileButton(actions, "ShowConfirmPetTranfer", "swap", "Transfer", Tone::Red)
      .onClick.Add(manager, &PetinformationManager::ShowConfirmPetTranfer);
  TileButton(actions, "SaveDataToPlayAndFeedingScene", "ball", "Play", Tone::Blue)
      .onClick.Add(manager, &PetinformationManager::SaveDataToPlayAndFeedingScene);
  Button& levelUp = TileButton(actions, "ShowConfirmPetLevelUp", "crystal", "Level up", Tone::Green);
  levelUp.onClick.Add(manager, &PetinformationManager::ShowConfirmPetLevelUp);
  return levelUp;
}

void AddRequests(Hub& hub, PetinformationManager& manager) {
  // The confirm popup comes first, because the next line takes the binding of its question.
  manager.confirm = BuildConfirmPopup(hub.canvas);
  manager.localizeEvent = BindingOf(manager.confirm->questionTMP);

  PetsLevelUpRepository& levelUp = hub.AddRepository<PetsLevelUpRepository>();
  levelUp.popupBonus = hub.bonus;
  // The manager and the bonus popup get the same repository, so both work with one level-up
  // request. The transfer below is shared in the same way, and also points back at the manager.
  manager.petsLevelUpRepository = hub.bonus->petsLevelUpRepository = levelUp;

  PetTransferRepository& transfer = hub.AddRepository<PetTransferRepository>();
  transfer.bonusCanvas = hub.bonus;
  transfer.petinformationManager = manager;
  manager.transferRepository = hub.bonus->petTransferRepository = transfer;

  // Collecting a level's bonus uncovers the popup, which then shows the pet as it has become.
  hub.collectBonus->onClick.Add(manager, &PetinformationManager::ShowPetInformation);
}

// Until a first level-up, the question that a level-up asks comes with a pointer at its answer.
void BuildLevelUpPointer(Hub& hub, const PetinformationManager& manager, Button& levelUp) {
  TutorialPetLevelUp& tutorial = hub.gameManager.Add<TutorialPetLevelUp>();
  // Read from the confirm popup, so AddRequests has to run before this.
  GameObject& question = *manager.confirm->confirmPopUp;
  tutorial.tutConfirm =
      PointAt(*question.FindChild("OK"), "TutConfirm", "Confirm here to level your pet up.", Side::Below);
  levelUp.onClick.Add(tutorial, &TutorialPetLevelUp::OpenTutConfirm);
  // Either answer takes the pointer away. The names must match the popup's children letter by
  // letter, "Cancell" included, because the result of FindChild is dereferenced at once.
  for (const char* answer : {"OK", "Cancell"}) {
    question.FindChild(answer)->Get<Button>()->onClick.Add(tutorial, &TutorialPetLevelUp::CloseTutConfirm);
  }
}

GameObject& BuildPetPopup(Hub& hub) {
  const Popup popup = MakePopup(hub.canvas, "PetInformationPopUp", "Your pet");
  PetinformationManager& manager = popup.frame.Add<PetinformationManager>();
  manager.petInformationPopUp = popup.frame;
  manager.petUserID = HiddenLabel(popup.frame);
  manager.petID = HiddenLabel(popup.frame);
  popup.CloseButton("ClosePetInformationPopUp")
      .onClick.Add(manager, &PetinformationManager::ClosePetInformationPopUp);
  BuildPicture(popup, manager);
  BuildNameLine(hub, popup.body, manager);
  BuildFigures(popup.body, manager);
  BuildNextLevel(popup.body, manager);
  Button& levelUp = BuildActions(popup.body, manager);
  AddRequests(hub, manager);
  BuildLevelUpPointer(hub, manager, levelUp);
  return popup.frame;
}

}  // namespace

void BuildPetPanels(Hub& hub) {
  // Tells the storage panel what a tap on a row does. It captures nothing, so it does not depend
  // on this function's locals.
  const auto equipRow = [](PetButtonController& row, Button& button) {
    button.onClick.Add(row, &PetButtonController::OpenPetInformationPopUp);
  };
  PetStorageManager& storage =
      BuildPetStoragePanel(hub.canvas, {.rowName = "OpenPetInformationPopUp", .equipRow = equipRow}).manager;
  storage.petInformationPopUp = BuildPetPopup(hub);
  hub.pets->onClick.Add(storage, &PetStorageManager::OpenPetStorageCanvas);
}

}  // namespace wyldra::scenes
