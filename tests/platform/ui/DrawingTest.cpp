/*
 * Checks the quads that the UI hands over for drawing: their number, order, corners, colours and
 * texture areas. Each test builds a small tree on the fixture's canvas and asks Drawn for a fresh
 * list after every change, so an earlier list does not show later edits. Quads come back to front,
 * which is why the tests can pick a panel, an outline or an icon by its index.
 */
#include <functional>

#include "platform/ui/GroupOpacity.h"
#include "platform/ui/UiFixture.h"

namespace wyldra {
namespace {

using UiDrawing = UiFixture;

TEST_F(UiDrawing, NineSliceBordersKeepTheirSizeUntilTheyDoNotFit) {
  auto& image = Box(canvas, "Panel", {0, 0}, {400, 200}).Add<Image>();
  // At a border scale of 2 the first piece, at the top left, is 10 * 2 = 20 wide and 20 * 2 = 40
  // high, hence y from 160 to 200. In the picture it still takes 10 and 20 of 100 pixels.
  image.sprite = MakeSprite(Texture::FromPicture("Panel", Picture(100, 100)), {10, 20, 10, 30});
  image.borderScale = 2;
  std::vector<Quad> quads = Drawn().screenQuads;
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_EQ(quads[0].corners[0], Vec3(0, 160, 0));
  EXPECT_EQ(quads[0].corners[2], Vec3(20, 200, 0));
  EXPECT_EQ(quads[0].uvMax, Vec2(0.1f, 0.2f));

  // The borders above and below need (20 + 30) * 2 = 100 but have 25, so all borders shrink to a
  // quarter. The lower one becomes 15 high and the left one 5 wide. Nothing is left for the middle
  // row, which leaves six pieces.
  RectTransform::Of(image.Object()).size.y = 25;
  quads = Drawn().screenQuads;
  ASSERT_EQ(quads.size(), 6u);
  EXPECT_EQ(quads[0].corners[3], Vec3(5, 15, 0));
}

TEST_F(UiDrawing, TextDrawsItsVisibleCharactersOverTheirOutlinesAndFadesWithItsGroup) {
  Text& label = Label(canvas, "ab\ncd");
  label.outlineWidth = 4;
  // The line break counts as a character, so a, b and c are shown: three outlines first, then
  // three letters, six quads in all.
  label.maxVisibleCharacters = 4;
  canvas.Add<GroupOpacity>().opacity = 0.5f;
  const std::vector<Quad> quads = Drawn().screenQuads;
  ASSERT_EQ(quads.size(), 6u);
  EXPECT_EQ(quads[2].color, label.outlineColor.WithAlpha(0.5f));
  EXPECT_EQ(quads[3].color, label.color.WithAlpha(0.5f));
  label.fontSize = 0;
  // A size of 0 draws nothing and must not fail.
  EXPECT_TRUE(Drawn().screenQuads.empty());
}

TEST_F(UiDrawing, AnEmojiInANameKeepsItsColoursAndSitsOnTheBaselineAtTheTextsSize) {
  // Far from the size at which the font holds its pictures.
  constexpr float kSize = 40;
  Text& label = Label(canvas, "Rex \U0001F436");
  label.fontSize = kSize;
  label.color = Color::Hex(0x3b2a4d, 0.5f);
  const std::vector<Quad> quads = Drawn().screenQuads;
  // The space has no quad, so the letter x is the third and the emoji the fourth.
  ASSERT_EQ(quads.size(), 4u);
  const Quad& letter = quads[2];
  const Quad& emoji = quads[3];
  EXPECT_EQ(letter.color, label.color);
  // The emoji takes over the text's opacity but not its colour, which would tint the picture.
  EXPECT_EQ(emoji.color, Color().WithAlpha(0.5f));

  // Corners run from the bottom left; the letter x stands on the baseline.
  const float baseline = letter.corners[0].y;
  const float bottom = emoji.corners[0].y;
  const float top = emoji.corners[2].y;
  // The height must follow the text's size, not the size of the stored picture, and the lower edge
  // may hang a little below the baseline.
  EXPECT_GT(top - bottom, 0.7f * kSize);
  EXPECT_LT(top - bottom, 1.2f * kSize);
  EXPECT_LT(bottom, baseline + 0.05f * kSize);
  EXPECT_GT(bottom, baseline - 0.3f * kSize);
  EXPECT_GT(top, letter.corners[2].y);

  const Picture& page = emoji.texture->Pixels();
  int colourful = 0;
  for (int y = emoji.uvMin.y * page.height; y < emoji.uvMax.y * page.height; ++y) {
    for (int x = emoji.uvMin.x * page.width; x < emoji.uvMax.x * page.width; ++x) {
      const Pixel& pixel = page.At(x, y);
      // Counts solid pixels whose channels differ by more than 40. Grey ones have equal channels
      // and do not count, so a colourless picture would fail.
      colourful += pixel.a == 255 &&
                   std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) > 40;
    }
  }
  EXPECT_GT(colourful, 0.2f * kSize * kSize);
}

TEST_F(UiDrawing, AWorldCanvasFollowsItsObjectAndAnOpaquePanelHidesAllBehindIt) {
  GameObject& bar = GameObject::Create("HealthBar");
  bar.Add<Canvas>().space = Canvas::Space::World;
  bar.Add<RectTransform>().size = {400, 40};
  bar.AddChild("Fill").Add<Image>();
  bar.localPosition = {1, 2, 3};
  bar.localScale = Vec3(0.25f);
  canvas.Add<Image>();
  auto& panel = canvas.AddChild("Panel").Add<Image>();
  panel.opaque = true;

  // Shifting the panel leaves a strip of 30 units at the left uncovered, so the world behind must
  // still be drawn.
  RectTransform::Of(panel.Object()).anchoredPosition.x = 30;
  DrawList drawn = Drawn();
  EXPECT_FALSE(drawn.worldHidden);
  ASSERT_EQ(drawn.worldQuads.size(), 1u);
  // Half of 400 by 40 at a scale of 0.25 is 50 by 5, which added to the position {1, 2, 3} gives
  // the upper right corner.
  EXPECT_EQ(drawn.worldQuads[0].corners[2], Vec3(51, 7, 3));

  // So small a gap still counts as covered. One quad is then left in both lists together: the
  // panel, without the canvas image or the bar behind it.
  RectTransform::Of(panel.Object()).anchoredPosition.x = 0.001f;
  drawn = Drawn();
  EXPECT_TRUE(drawn.worldHidden);
  EXPECT_EQ(drawn.screenQuads.size() + drawn.worldQuads.size(), 1u);
}

TEST_F(UiDrawing, ASwitchedOffButtonDrawsGreyedAndDimmedNeverHeldAndComesBackWhenOn) {
  constexpr Color kOrange{1, 0.65f, 0.2f, 1};
  Button& button = AddButton(canvas, "Food", {100, 100});
  button.Object().Add<Image>().color = kOrange;
  Box(button.Object(), "Icon", {50, 50}, {100, 100}).Add<Image>().sprite =
      MakeSprite(Texture::FromPicture("Apple", Picture(4, 4)));
  // Both draw anew at each call. The button's own image comes first and its child's icon after it.
  const auto face = [&] { return Drawn().screenQuads.at(0); };
  const auto icon = [&] { return Drawn().screenQuads.at(1); };
  // The look at rest, taken before any touch; a held button has different corners.
  const Quad on = face();

  const std::function<void(bool)> switches[] = {[&](bool value) { button.SetEnabled(value); },
                                                [&](bool value) { button.interactable = value; }};
  for (const auto& switchTo : switches) {
    Down({200, 200});
    EXPECT_NE(face().corners, on.corners) << "held while on";
    // Switched off under the finger: the button must let go at once, without waiting for the
    // release.
    switchTo(false);
    const Quad off = face();
    EXPECT_EQ(off.corners, on.corners) << "held while off";
    EXPECT_NEAR(off.color.r, off.color.b, 0.15f) << "grey, not orange";
    EXPECT_LT(off.color.r + off.color.g + off.color.b, kOrange.r + kOrange.g + kOrange.b);
    EXPECT_LT(off.color.a, 1);
    EXPECT_LT(icon().saturation, 0.5f);
    Up({200, 200});
    // Neither the release of the old press nor a whole new tap may click while it is off.
    Tap({200, 200});
    EXPECT_THAT(clicks, testing::IsEmpty());

    switchTo(true);
    EXPECT_EQ(face().color, kOrange);
    EXPECT_EQ(icon().saturation, 1);
  }
  // One click in all shows that both ways back on restore the button and that no earlier press was
  // kept.
  Tap({200, 200});
  EXPECT_THAT(clicks, testing::ElementsAre("Food"));
}

}  // namespace
}  // namespace wyldra
