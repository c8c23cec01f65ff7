/*
 * Builds the list of options as a temporary tree of objects on its own canvas and destroys it on
 * closing. Rows are made from the options at the moment of opening, so later changes don't reach
 * an open list. A tapped row leads through `Choose`, which closes the list, stores the index and
 * raises the event.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>
#include <limits>

#include "platform/graphics/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ListLayout.h"
#include "platform/ui/ScrollList.h"

namespace wyldra {
namespace {

constexpr float kScreenMargin = 40;

}  // namespace

void Dropdown::Open() {
  if (IsOpen() || options.empty()) return;
  GameObject& root = GameObject::Create("DropdownList");
  list = root;
  root.Add<Canvas>().sortOrder = std::numeric_limits<int>::max();
  // Added before the panel, so it lies behind it and gets only the touches that miss the list.
  root.AddChild("CloseDropdown").Add<Button>().onClick.Add(this, &Dropdown::Close);

  // Below the control, or as much higher as it takes to stay on the screen.
  const Rect own = RectTransform::Of(Object()).ScreenRect();
  // Five rows of 120 with padding 12 need 624. Under a control whose lower edge is at 300 the
  // panel would start at -324, so it is raised to 40.
  const float height =
      std::min(options.size() * rowHeight + 2 * panelPadding, Screen::kHeight - 2 * kScreenMargin);
  GameObject& panel = panelTemplate ? Instantiate(panelTemplate, root) : root.AddChild("Panel");
  RectTransform::Of(panel).Place({0, 0}, {own.min.x, std::max(own.min.y - height, kScreenMargin)},
                                 {own.Size().x, height});

  GameObject& window = panel.AddChild("Window");
  RectTransform::Of(window).Fill(Vec2(panelPadding));
  GameObject& rows = window.AddChild("Rows");
  auto& layout = rows.Add<ListLayout>();
  layout.stretchAcross = layout.fitContent = true;
  auto& scroll = window.Add<ScrollList>();
  scroll.content = RectTransform::Of(rows);
  for (int index = 0; index < std::ssize(options); ++index) AddRow(rows, index);
  if (value >= 0 && value < std::ssize(options)) scroll.ScrollTo(*rows.Children()[value]);
}

// The row template must contain a Text and a Button; both are used without a null check.
void Dropdown::AddRow(GameObject& rows, int index) {
  GameObject& row = Instantiate(rowTemplate, rows);
  RectTransform::Of(row).size.y = rowHeight;
  row.GetInChildren<Text>()->text = options[index];
  row.GetInChildren<Button>()->onClick.Add(this, [this, index] { Choose(index); });
  if (const Ref<GameObject> checkmark = row.FindChild("Checkmark")) checkmark->SetActive(index == value);
}

void Dropdown::Choose(int index) {
  // Closes first, so that listeners find the list closed and may open it again.
  Close();
  if (index == value) return;
  value = index;
  onValueChanged.Raise(value);
}

void Dropdown::Close() { Destroy(list); }

// A destroyed list may still exist for a while, hence the second test.
bool Dropdown::IsOpen() const { return list && !list->IsDoomed(); }

void Dropdown::Arrange() {
  if (caption) caption->text = value >= 0 && value < std::ssize(options) ? options[value] : "";
}

}  // namespace wyldra
