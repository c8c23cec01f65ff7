/*
 * Checks where rectangles end up on the screen for anchors, grids, lists and scrolling content.
 * Each test changes sizes, children or settings and reads the resulting rectangles straight away,
 * mostly without a frame in between, so layouts have to be up to date whenever they are asked.
 * Coordinates run from the bottom left of a screen 1080 wide and 1920 high.
 */
#include "platform/ui/GridLayout.h"
#include "platform/ui/UiFixture.h"

namespace wyldra {
namespace {

using Layouts = UiFixture;

TEST_F(Layouts, AnchorsOffsetsScaleAndRotationPlaceARectangle) {
  GameObject& panel = canvas.AddChild("Panel");
  RectTransform& rect = RectTransform::Of(panel);
  rect.SetOffsetMax({0, -120});
  rect.SetOffsetMin({80, 0});
  EXPECT_EQ(rect.ScreenRect(), (Rect{{80, 0}, {1080, 1800}}));

  GameObject& corner = panel.AddChild("Corner");
  // The panel's upper right corner is {1080, 1800}; the offset moves it to {1060, 1700}. Doubled
  // by its scale, the box measures 400 by 200 and so begins at {660, 1500}.
  corner.Add<RectTransform>().Place({1, 1}, {-20, -100}, {200, 100});
  corner.localScale = Vec3(2);
  EXPECT_EQ(RectOf(corner), (Rect{{660, 1500}, {1060, 1700}}));

  // Turns about its lower left corner, so it now covers x from 400 to 500 and y from 500 to 900.
  // The first tap hits where it lay before the turn, the second where it lies now.
  AddButton(canvas, "turned", {500, 500}, {400, 100}).Object().localRotation = Euler(0, 0, 90);
  Tap({800, 550});
  EXPECT_TRUE(clicks.empty());
  Tap({450, 800});
  EXPECT_EQ(clicks.size(), 1u);

  Tween::Move(corner, {0, 0}, 0.5f, Ease::OutExpo);
  Frames(31);
  EXPECT_EQ(RectOf(corner).max, Vec2(1080, 1800));
}

TEST_F(Layouts, AGridSharesItsWidthAndClosesGapsAtOnce) {
  GameObject& grid = Box(canvas, "Grid", {0, 0}, {1000, 1000});
  auto& layout = grid.Add<GridLayout>();
  layout.padding = Padding::All(30);
  layout.spacing = {20, 10};
  layout.columns = 3;
  // Each cell is (1000 - 2 * 30 - 2 * 20) / 3 = 300 wide. The fifth is the second in the second
  // row, so it begins at 30 + 300 + 20 = 350.
  layout.stretchCells = true;
  for (int i = 0; i < 5; ++i) grid.AddChild("Cell");
  GameObject& last = *grid.Children().back();
  EXPECT_EQ(RectOf(last), (Rect{{350, 560}, {650, 760}}));

  // Now fourth among the active cells, the last one moves to the start of the second row.
  grid.Children()[0]->SetActive(false);
  EXPECT_EQ(RectOf(last).min, Vec2(30, 560));
  // Closes the gap before any frame has run: now third, the last cell begins at 30 + 2 * 320 = 670
  // in the first row.
  Destroy(grid.Children()[1]);
  EXPECT_EQ(RectOf(last).min, Vec2(670, 770));
}

TEST_F(Layouts, ListsAlignTheirChildrenAndGrowWithThem) {
  GameObject& row = Box(canvas, "Row", {0, 0}, {1000, 400});
  auto& across = row.Add<ListLayout>();
  across.axis = Axis::Horizontal;
  across.alignment = Alignment::Center;
  across.spacing = 100;
  GameObject& icon = Box(row, "Icon", {}, {100, 100});
  GameObject& column = Box(row, "Column", {}, {200, 0});
  column.Add<ListLayout>().fitContent = true;
  GameObject& line = Box(column, "Line", {}, {200, 50});
  // Icon, gap and column take 100 + 100 + 200 = 400 of 1000, so they begin at 300.
  EXPECT_EQ(RectOf(icon), (Rect{{300, 150}, {400, 250}}));
  EXPECT_EQ(RectOf(column), (Rect{{500, 175}, {700, 225}}));

  Box(column, "Line", {}, {200, 50});
  // The lines now add up to 150 + 50 = 200. The column grows to that height and stays centred in
  // the row, from 100 to 300.
  RectTransform::Of(line).size.y = 150;
  EXPECT_EQ(RectOf(column), (Rect{{500, 100}, {700, 300}}));
}

TEST_F(Layouts, AListThatShrinksScrollsBackToWhatIsLeft) {
  ScrollList& list = AddList(1000);
  GameObject& content = list.content->Object();
  list.ScrollTo(*content.Children()[700]);
  EXPECT_THAT(UiInspector::VisibleTexts(),
              testing::ElementsAre("Pet 696", "Pet 697", "Pet 698", "Pet 699", "Pet 700"));

  // The offset still belongs to the long list, and must return to 0 or the one new row would be
  // out of view.
  DestroyChildren(content);
  Label(AddButton(content, "Row", {}).Object(), "Only");
  EXPECT_THAT(UiInspector::VisibleTexts(), testing::ElementsAre("Only"));
  EXPECT_EQ(list.offset, 0);
}

}  // namespace
}  // namespace wyldra
