/*
 * Builds the controls for giving things to the pet: a food and a toy picker, each a button in a
 * bottom corner with a tray of cards above it, plus the count label, the bell and the feeding
 * tutorial. The cards are handed to the pickers as templates, together with the tray's content
 * object. A card carries a row with its labels and a placer with the item templates, and a click
 * calls both. BuildHand looks up the SwitchCamera, so the views must exist before BuildPickers
 * runs.
 */
#include "play/camera/SwitchCamera.h"
#include "play/items/ItemUsing.h"
#include "play/items/QuanlityCountLabel.h"
#include "play/items/SpawnFoodAuto.h"
#include "play/items/SpawnToyAuto.h"
#include "play/items/pickers/FoodAvailable.h"
#include "play/items/pickers/FoodButton.h"
#include "play/items/pickers/SpawnFood2.h"
#include "play/items/pickers/SpawnToy.h"
#include "play/items/pickers/ToyAvailable.h"
#include "play/items/pickers/ToyButton.h"
#include "play/panels/TutorialPlayWithPet.h"
#include "play/pet/BellButtonController.h"
#include "scenes/common/Sound.h"
#include "scenes/kit/Kit.h"
#include "scenes/play/PlayScene.h"
#include "scenes/play/Playthings.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr Vec2 kItemCard{290, 410};
// Narrower than an item card but just as high, so that both fit the same row.
constexpr Vec2 kShopCard{170, kItemCard.y};

// What BuildTray hands back to a picker: the panel as a whole and, inside it, the scrolling row
// for the cards.
struct Tray {
  GameObject& panel;
  GameObject& content;
};

Tray BuildTray(GameObject& picker, Tone tone) {
  // One card high plus a gap above and below. The content's Fill(kGap) takes both gaps away again,
  // which leaves exactly the 410 that a card needs.
  GameObject& panel =
      Tile(picker, BottomBand(kItemCard.y + 2 * kGap, kAboveActions, 12), LipOf(tone).WithAlpha(0.9f))
          .Object();
  // Without this, a touch between two cards could reach what lies behind the tray.
  panel.Get<Image>()->blocksTouches = true;
  panel.SetActive(false);
  return {panel, ScrollRow(panel, "Content", Fill(kGap))};
}

// LeadToShop runs when a card is built from this template, not when the template is made. It looks
// up OpenShopItem at that moment, so that component must be in the scene by then.
Template ShopRow() {
  return {"OpenShopItemInMain", [](GameObject& card) {
            Place(card, At(Alignment::Center, kShopCard));
            LeadToShop(MakeCardButton(card));
            Icon(card, "shop", At(Alignment::Center, Vec2(116), {0, 50}));
            Caption(card, "Shop", At(Alignment::Center, {150, 60}, {0, -50}), kSmall).wrap = false;
          }};
}

/// A picture with its count, the name, and the four gains that matter most.
Button& DressItemCard(GameObject& card, ItemRow& row) {
  Place(card, At(Alignment::Center, kItemCard));
  Button& button = MakeCardButton(card);
  row.icon = kit::Portrait(card, At(Alignment::Top, Vec2(180), {0, 14}));
  GameObject& badge = Pill(card, At(Alignment::TopRight, {88, 58}, {14, 14})).Object();
  row.count = Label(badge, Fill(4, 0, 4, 0), kLight.Sized(38));
  row.name = Label(card, TopBand(86, 188, 14), kSmall);

  // Four gains in two columns make two rows, and 2 * 50 + 4 gives the band's height of 104. A
  // fifth gain would need a higher band.
  GameObject& gains = Grid(card, BottomBand(104, 28, 20), 2, {0, 50}, 4);
  // The icon is 46 wide and the label starts at 52, which leaves 6 between them. The returned
  // label is the one the row keeps.
  const auto gain = [&](const char* icon) -> Text& {
    GameObject& cell = Group(gains, icon);
    Icon(cell, icon, At(Alignment::Left, Vec2(46)));
    return Label(cell, Fill(52, 0, 0, 0), kSmall.Left());
  };
  row.exp = gain("experience");
  row.health = gain("heart");
  row.power = gain("power");
  row.speed = gain("speed");

  // The row has three more labels that the card does not show. They are built under an inactive
  // group, so that the row's references still point at real texts.
  GameObject& unseen = Group(card, "Unseen");
  unseen.SetActive(false);
  for (Ref<Text>* label : {&row.heigh, &row.wiegh, &row.iq}) *label = Label(unseen, Fill());
  row.iq->text = std::to_string(0);
  // Registered here, ahead of the spawn call that BuildFoodRow and BuildToyRow add to the returned
  // button.
  button.onClick.Add(row, &ItemRow::GetDataItem);
  return button;
}

void BuildFoodRow(GameObject& card) {
  FoodButton& row = card.Add<FoodButton>();
  SpawnFood2& placer = card.Add<SpawnFood2>();
  DressItemCard(card, row).onClick.Add(placer, &SpawnFood2::SpawnFood);
  placer.food = Foods();
  // DressItemCard creates the name label, so this must come after it. Taken earlier, the reference
  // would not point at the card's label.
  placer.foodName = row.name;
}

void BuildToyRow(GameObject& card) {
  ToyButton& row = card.Add<ToyButton>();
  SpawnToy& placer = card.Add<SpawnToy>();
  DressItemCard(card, row).onClick.Add(placer, &SpawnToy::Spawn);
  // The list goes in whole and in its own order, because Toys() puts the goal at the index
  // SpawnToy::kGoalPosition.
  placer.toy = Toys();
  placer.toyName = row.name;
}

Button& ActionButton(const PlayScene& scene, const char* name, const char* icon, const char* key, Tone tone,
                     Alignment corner) {
  return TileButton(scene.actions, name, icon, key, tone, At(corner, Vec2(kActionSide), Vec2(kMargin)));
}

// Returns the picker because the tutorial attaches its hints to the button and the tray made here.
FoodAvailable& BuildFoodPicker(const PlayScene& scene) {
  FoodAvailable& picker = Group(scene.actions, PlayObject::kFoodPicker).Add<FoodAvailable>();
  const Tray tray = BuildTray(picker.Object(), Tone::Orange);
  picker.popUpFood = tray.panel;
  picker.foodConent = tray.content;
  picker.foodButton = {"SpawnFood", BuildFoodRow};
  picker.buttonGoToShop = ShopRow();
  picker.foodButtonPhysics =
      ActionButton(scene, PlayObject::kFoodButton, "food", "Food", Tone::Orange, Alignment::BottomLeft);
  picker.foodButtonPhysics->onClick.Add(picker, &FoodAvailable::ActivePopUpChoiceFood);
  return picker;
}

void BuildToyPicker(const PlayScene& scene) {
  ToyAvailable& picker = Group(scene.actions, PlayObject::kToyPicker).Add<ToyAvailable>();
  const Tray tray = BuildTray(picker.Object(), Tone::Blue);
  picker.popUpToy = tray.panel;
  picker.toyContent = tray.content;
  picker.toyButtonPrefabs = {"Spawn", BuildToyRow};
  picker.buttonByMoreItem = ShopRow();
  picker.toyButtonPhysics =
      ActionButton(scene, PlayObject::kToyButton, "toy", "Toys", Tone::Blue, Alignment::BottomRight);
  picker.toyButtonPhysics->onClick.Add(picker, &ToyAvailable::ActivePopUpChoiceToy);
}

void BuildBell(const PlayScene& scene) {
  Button& button =
      SideButton(scene.actions, PlayObject::kBellButton, "bell", "Call", AboveAction(Alignment::BottomRight));
  BellButtonController& bell = button.Object().Add<BellButtonController>();
  bell.bellSound = AddSound(button.Object(), art::Sfx::Bell);
  button.onClick.Add(bell, &BellButtonController::PlaySoundBell);
}

void BuildHand(const PlayScene& scene) {
  // One label serves both components below, so they act on the same text.
  Text& count = Label(scene.actions, At(Alignment::Bottom, {130, 90}, {205, kMargin}), {60, kWhite, 8});
  scene.gameManager.Add<ItemUsing>().quanlityText = count;
  scene.gameManager.Add<QuanlityCountLabel>().quanlityTextUI = count;

  SwitchCamera& modes = FindByType<SwitchCamera>();
  GameObject& spawners = GameObject::Create(PlayObject::kSpawnManager);
  modes.spawnFoodAuto = spawners.Add<SpawnFoodAuto>();
  modes.spawnFoodAuto->food = Foods();
  modes.spawnToyAuto = spawners.Add<SpawnToyAuto>();
  modes.spawnToyAuto->toy = Toys();
  // Reaches both spawners through the references set above, so it has to come last. The chain
  // gives the two of them the same parent, the AR camera.
  modes.spawnFoodAuto->Parent = modes.spawnToyAuto->Parent = modes.arCamera;
}

void BuildTutorial(const PlayScene& scene, FoodAvailable& food) {
  TutorialPlayWithPet& tutorial = scene.gameManager.Add<TutorialPlayWithPet>();
  tutorial.popupTutChooseFood =
      PointAt(food.foodButtonPhysics->Object(), "TutChooseFood", "Your pet is hungry. Open the food list!");
  // Marks the place of the first food, since the cards themselves do not exist yet. It lies behind
  // the shop card: a gap, 170 for that card and another gap, hence kShopCard.x + 2 * kGap.
  GameObject& firstFood = Group(food.popUpFood, "FirstFood",
                                At(Alignment::TopLeft, {kItemCard.x, 0}, {kShopCard.x + 2 * kGap, kGap}));
  tutorial.popupTutSpawnFood = PointAt(firstFood, "TutSpawnFood", "Pick something tasty.");
  tutorial.popupTutSwipeFoodToy = ShowGesture(scene.actions, "TutSwipeFoodToy", "Swipe up to throw it!",
                                              Gesture::SwipeUp, At(Alignment::Bottom, {640, 110}, {0, 560}));
  // The button already opens the food list through the listener from BuildFoodPicker. This second
  // one takes the hint away with the same click.
  food.foodButtonPhysics->onClick.Add(tutorial, &TutorialPlayWithPet::HideTutOpenListFood);
}

}  // namespace

void BuildPickers(const PlayScene& scene) {
  BuildHand(scene);
  BuildBell(scene);
  BuildToyPicker(scene);
  // The food picker is built first, as the argument, so the tutorial gets it complete with button
  // and tray.
  BuildTutorial(scene, BuildFoodPicker(scene));
}

}  // namespace wyldra::scenes
