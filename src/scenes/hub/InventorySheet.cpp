/*
 * Builds the bag: a sheet with a tabbed grid of items, and the popup that shows a single item and
 * lets the player use it. BuildInventorySheet makes the sheet, has BuildTabs fill its body and
 * BuildItemPopup make the popup, and ties both to one InventoryController, which the
 * ItemRepository is given as well. Rows are not made here: the list gets a name and BuildItemRow,
 * with which to make them. The hub's bag button and transition have to be set beforehand, since
 * handlers and components are wired to them.
 */
#include "catching/requests/UseIncenseRepository.h"
#include "catching/requests/UseRingRepository.h"
#include "collection/inventory/InventoryController.h"
#include "collection/inventory/ItemButtonController.h"
#include "collection/inventory/ItemInformationManager.h"
#include "collection/inventory/ShowItemByType.h"
#include "collection/inventory/UseItemButton.h"
#include "core/player/ItemRepository.h"
#include "scenes/hub/CollectionPanels.h"
#include "scenes/kit/EmptyNote.h"
#include "scenes/kit/ShowWhile.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

void BuildItemRow(GameObject& object) {
  ItemButtonController& row = object.Add<ItemButtonController>();
  MakeCardButton(object).onClick.Add(row, &ItemButtonController::OpenItemInformationPopUp);
  row.icon = Icon(object, "gift", At(Alignment::Top, {210, 210}, {0, 22}));
  row.name = Label(object, BottomBand(88, 20, 14), kBody.Sized(38));
  row.count =
      Label(Pill(object, At(Alignment::TopRight, {104, 60}, {14, 14})).Object(), Fill(), kLight.Sized(38));
  // The row carries its item's id as the text of a label that is not shown.
  row.itemId = HiddenLabel(object);
}

void BuildEffects(GameObject& body, ItemInformationManager& item) {
  using Item = ItemInformationManager;
  GameObject& grid = Grid(body, High(0), 2, {0, 84}, 12);
  // Stat returns the caption, so its parent is the tile. The value goes into that same tile,
  // starting 200 from the left to leave the caption its room. The tile is returned so that the
  // caller can file it under its index in statsItem; the last call, for IQ, keeps the value alone.
  const auto effect = [&](const char* icon, const char* key, Ref<Text>& value) -> GameObject& {
    Text& caption = Stat(grid, icon);
    BindingOf(caption).string.SetReference(kGuiMain, key);
    GameObject& tile = *caption.Object().Parent();
    value = Label(tile, Fill(200, 0, 16, 0), kBody.Sized(36).Right());
    return tile;
  };
  item.statsItem[Item::kStrength] = effect("power", "Power", item.itemStrength);
  item.statsItem[Item::kSpeed] = effect("speed", "Speed", item.itemSpeed);
  item.statsItem[Item::kHeight] = effect("height", "Height", item.itemHeight);
  item.statsItem[Item::kWeight] = effect("weight", "Weight", item.itemWeight);
  item.statsItem[Item::kHealth] = effect("heart", "Health", item.itemHealth);
  item.statsItem[Item::kExperience] = effect("experience", "EXP", item.itemExp);
  effect("star", "IQ", item.itemIQ);
}

GameObject& BuildItemPopup(Hub& hub) {
  const Popup popup = MakePopup(hub.canvas, ItemInformationManager::kPopup, "", Layer::Popup, Tone::Orange);
  ItemInformationManager& item = popup.frame.Add<ItemInformationManager>();
  item.itemPopUp = popup.frame;
  item.itemName = popup.title;
  item.itemIcon = popup.Prize("gift");
  item.description = popup.Message("", 170);
  // The description has to be set by now, as this line and the next both read it.
  item.descriptionText = item.description->Object();
  item.localizeEvent = BindingOf(item.description);
  BuildEffects(popup.body, item);
  popup.CloseButton("CloseItemInformationPopUp")
      .onClick.Add(item, &ItemInformationManager::CloseItemInformationPopUp);

  UseItemButton& use = popup.frame.Add<UseItemButton>();
  use.itemInformationManager = item;
  use.transitionBetwenScenes = hub.transition;
  use.useIncenseRepository = hub.AddRepository<UseIncenseRepository>();
  // The overlay added to this button below holds the component by reference, so the component must
  // live as long as the overlay does.
  Button& button = popup.Action("UseItem", "Use");
  button.onClick.Add(use, &UseItemButton::UseItem);
  // Pales the button, so that it promises nothing for an item such as a crystal.
  ShowWhile(Tile(button.Object(), Fill(-4), kCream.WithAlpha(0.75f)).Object(),
            [&use] { return !use.HasUse(); });
  return popup.frame;
}

ShowItemByType& BuildTabs(GameObject& body) {
  ShowItemByType& list = body.Add<ShowItemByType>();
  list.itemButton = {"OpenItemInformationPopUp", BuildItemRow};
  // The space left free at the top, kTouch + kGap / 2, is for the row of tabs.
  list.itemContent = ScrollGrid(body, "BagContent", Fill(0, kTouch + kGap / 2, 0, 0), 3, 340);
  const std::vector<Tab> tabs = Tabs(body, {{"ShowAll", "All"},
                                            {"ShowFood", "Food"},
                                            {"ShowPlay", "Toys"},
                                            {"ShowLearn", "Catch"},
                                            {"ShowOther", "Other"}});
  // Matched to the tabs by position: index 3 pairs the tab labelled "Catch" with ShowLearn. A new
  // tab needs an entry at the same place in both lists, because the loop runs to the number of
  // tabs and would read past the end of a shorter array.
  const std::array operations = {&ShowItemByType::ShowAll, &ShowItemByType::ShowFood,
                                 &ShowItemByType::ShowPlay, &ShowItemByType::ShowLearn,
                                 &ShowItemByType::ShowOther};
  for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
    tabs[tab].button->onClick.Add(list, operations[tab]);
    // The markers go in by tab order, from All to Other, so a marker's place in focus tells which
    // tab it belongs to.
    list.focus.push_back(tabs[tab].marker);
  }
  return list;
}

}  // namespace

void BuildInventorySheet(Hub& hub) {
  const Sheet sheet = MakeSheet(hub.canvas, InventoryController::kPanel, "Bag", "CloseInventoryCanvas",
                                Parked::Right, Tone::Orange);
  InventoryController& inventory = sheet.panel.Add<InventoryController>();
  // Comes before the empty note, which is placed in this list's itemContent.
  inventory.showItemByType = BuildTabs(sheet.body);
  inventory.itemInformationPopUp = BuildItemPopup(hub);
  hub.AddRepository<ItemRepository>().inventoryController = inventory;
  // Reports the rings that a game killed in the catch scene threw.
  hub.AddRepository<UseRingRepository>();
  hub.bag->onClick.Add(inventory, &InventoryController::OpenInventoryCanvasInMain);
  sheet.close.onClick.Add(inventory, &InventoryController::CloseInventoryCanvas);

  // The rows go as soon as the sheet starts to leave, which is no reason to call the bag empty.
  const Ref note =
      &EmptyNote(inventory.showItemByType->itemContent, "bag", "Nothing here yet. Have a look in the shop!");
  // Both handlers copy the Ref, since the local is gone by the time of a click.
  sheet.close.onClick.Add([note] { note->SetActive(false); });
  // Closing leaves the note inactive, so opening has to turn it on again.
  hub.bag->onClick.Add([note] { note->SetActive(true); });
}

}  // namespace wyldra::scenes
