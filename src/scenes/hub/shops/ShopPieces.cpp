/*
 * Holds pieces that the shops share: an amount badge, a refill for offers that load late, and a
 * note for an empty list. The last two tell from the panel's position whether the sheet is open.
 */
#include "core/helpers/Motion.h"
#include "scenes/hub/shops/Shops.h"
#include "scenes/kit/EmptyNote.h"
#include "scenes/kit/ShowWhile.h"

namespace wyldra::scenes {

using namespace kit;

// Sizes follow the box: at 104 by 52 the font is about 35, "×" ends at 43.7 and the number starts
// at 45.8.
Text& BuildAmountBadge(GameObject& parent, const Box& box) {
  GameObject& badge = Pill(parent, box, LipOf(Tone::Violet)).Object();
  const TextStyle style = kLight.Sized(box.size.y * 0.68f);
  Label(badge, At(Alignment::Left, {box.size.x * 0.42f, box.size.y}), style.Right()).text = "×";
  Text& amount = Label(badge, Fill(box.size.x * 0.44f, 0, 4, 0), style.Left());
  amount.wrap = false;
  return amount;
}

void RefillWhenLoaded(Event<>& onLoaded, const Sheet& sheet, std::vector<Tab> tabs) {
  onLoaded.Add([&panel = RectTransform::Of(sheet.panel), tabs = std::move(tabs)] {
    // A sheet parked off to the right is closed, so nothing is refilled.
    if (panel.anchoredPosition == Motion::kOffRight) return;
    for (const Tab& tab : tabs) {
      // Raising the click runs all of the tab's handlers, as a tap would.
      if (tab.marker->IsActive()) tab.button->onClick.Raise();
    }
  });
}

void ExplainWhenEmpty(const Sheet& sheet, GameObject& rows, const std::string& icon, const std::string& key) {
  const RectTransform& panel = RectTransform::Of(sheet.panel);
  ShowWhile(EmptyNote(rows, icon, key), [&panel] { return panel.anchoredPosition.x == 0; });
}

}  // namespace wyldra::scenes
