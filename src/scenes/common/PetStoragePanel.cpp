/*
 * Builds the sheet that lists the player's pets, with a search bar, a counter and a footer left
 * for the caller. PetStorageManager receives the grid and a template for its rows; the template
 * dresses a row with DressRow and then lets the plan's equipRow adapt it. The search bar is built
 * after the grid because it also needs the list that scrolls it.
 */
#include "scenes/common/PetStoragePanel.h"

#include "art/Icons.h"
#include "platform/ui/ScrollList.h"
#include "scenes/kit/EmptyNote.h"
#include "scenes/kit/Skin.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr int kColumns = 3;
constexpr float kRowHeight = 412;

Text& Figure(GameObject& row, const char* icon, float left) {
  Icon(row, icon, At(Alignment::BottomLeft, {44, 44}, {left, 28}));
  // The text starts 2 past the icon. For power, at 22, it runs from 68 to 168 and so ends just
  // short of the speed icon at 170.
  Text& figure = Label(row, At(Alignment::BottomLeft, {100, 44}, {left + 46, 28}), kSmall.Left());
  figure.wrap = false;
  return figure;
}

PetButtonController& DressRow(GameObject& object) {
  // Fetched when the first row is dressed and then shared by the later ones.
  static const std::vector<SpriteRef> elementIcons = art::ElementIcons();
  PetButtonController& row = object.Add<PetButtonController>();
  row.RarityButtonImages = skin::RarityCards();
  row.elementImages = elementIcons;
  // The first card is only a starting picture, and taking it requires RarityCards to return at
  // least one.
  row.currentRarityButton = Paint(object, row.RarityButtonImages.front());
  row.petIcon = kit::Portrait(object, At(Alignment::Top, {250, 250}, {0, 14}), "paw");
  row.currentElementImage = kit::Portrait(object, At(Alignment::TopRight, {64, 64}, {14, 14}), "paw");
  row.petName = NameLabel(object, BottomBand(kNameHeight, 72, 16));

  // White, so that each of a search result's level colours stands out.
  GameObject& badge = Pill(object, At(Alignment::TopLeft, {72, 72}, {14, 14}), kWhite).Object();
  row.petLevel = Label(badge, Fill(), {50, kYellow, 3});
  row.rarity = Label(object, BottomBand(44, 146, 16), kOutlined.Sized(34));
  row.power = Figure(object, "power", 22);
  row.speed = Figure(object, "speed", 170);
  return row;
}

void BuildSearchBar(PetStorageManager& manager, GameObject& body, ScrollList& list) {
  constexpr float kButtonWidth = 150;
  GameObject& bar = Group(body, "SearchBar", TopBand(kTouch));
  manager.nameSearch = Field(bar, "nameSearch", "Search by name", Fill(0, 0, kButtonWidth + kGap, 0));
  manager.nameSearch->onValueChanged.Add(manager, &PetStorageManager::SearchPetByName);
  // Scrolling by minus the offset returns to the top from anywhere: at 824, two rows down, it
  // moves by -824 to 0. Without it, a short result could lie out of view above a list that had
  // been scrolled down.
  manager.nameSearch->onValueChanged.Add(list, [&list](const std::string&) { list.ScrollBy(-list.offset); });
  IconButton(bar, "SearchPetByName", "search", Tone::Blue, At(Alignment::Right, {kButtonWidth, kTouch}))
      .onClick.Add(manager, &PetStorageManager::SearchPetByName);
}

}  // namespace

PetStoragePanel BuildPetStoragePanel(GameObject& canvas, const PetStoragePlan& plan) {
  const Sheet sheet =
      MakeSheet(canvas, "PetStorageCanvas", plan.titleKey, "ClosePetStorageCanvas", Parked::Below, plan.tone);
  PetStorageManager& manager = sheet.panel.Add<PetStorageManager>();
  manager.petStorageCanvas = sheet.panel;
  sheet.close.onClick.Add(manager, &PetStorageManager::ClosePetStorageCanvas);
  manager.totalPet = Counter(sheet.bar, "paw", At(Alignment::Right, {220, 70}, {kMargin, 6}));

  // The insets keep the grid clear of the search bar above and of the footer below, whose band has
  // the same footerHeight.
  manager.petContent = ScrollGrid(sheet.body, "ItemInventoryContent",
                                  Fill(0, kTouch + kGap / 2, 0, plan.footerHeight), kColumns, kRowHeight);
  // The template outlives the plan, which is only borrowed here, so it keeps its own copy of
  // equipRow.
  manager.petButton = {plan.rowName, [equip = plan.equipRow](GameObject& object) {
                         PetButtonController& row = DressRow(object);
                         equip(row, MakeButton(object));
                       }};
  EmptyNote(manager.petContent, "paw", "No pets found");
  BuildSearchBar(manager, sheet.body, manager.petContent->Parent()->Get<ScrollList>());
  return {manager, sheet, Group(sheet.body, "Footer", BottomBand(plan.footerHeight))};
}

}  // namespace wyldra::scenes
