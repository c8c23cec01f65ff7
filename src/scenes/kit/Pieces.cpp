/*
 * Builds the display pieces in layers: Group makes a rectangle, Paint or Label puts an image or
 * text on it, and the larger pieces combine these. Functions return the part that the game will
 * change, such as a counter's number, or else the object itself. Fixed texts go through Caption,
 * which binds them to the string table, while Label leaves the text to the game.
 */
#include "scenes/kit/Pieces.h"

#include "art/Icons.h"
#include "platform/ui/RectTransform.h"
#include "scenes/kit/Motion.h"
#include "scenes/kit/Skin.h"
#include "startup/settings/ChangeFontForLanguage.h"

namespace wyldra::kit {

namespace {
// Shared by the tile and the shelf's cells, which must agree.
constexpr Vec2 kRewardTileSize{180, 200};
}

Text& Label(GameObject& parent, const Box& box, const TextStyle& style) {
  Text& label = Group(parent, "Label", box).Add<Text>();
  label.fontSize = style.size;
  label.color = style.color;
  label.outlineWidth = style.outlineWidth;
  label.outlineColor = style.outlineColor;
  label.alignment = style.alignment;
  return label;
}

Text& NameLabel(GameObject& parent, const Box& box, const TextStyle& style) {
  Text& name = Label(parent, box, style);
  name.shrinkFirst = true;
  return name;
}

Text& Caption(GameObject& parent, const std::string& key, const Box& box, const TextStyle& style) {
  Text& label = Label(parent, box, style);
  // Added even when the key is empty, so a text that the game sets later still has it.
  label.Object().Add<ChangeFontForLanguage>();
  // An empty key makes no binding here; BindingOf adds one when it is first asked for.
  if (!key.empty()) BindingOf(label).string.SetReference("GUIMain", key);
  return label;
}

Text& HiddenLabel(GameObject& parent) {
  Text& label = Label(parent, Fill());
  label.Object().SetActive(false);
  return label;
}

LocalizedText& BindingOf(Text& label) {
  const Ref<LocalizedText> binding = label.Object().Get<LocalizedText>();
  // Reuses an existing binding, so repeated calls do not stack up components.
  return binding ? *binding : label.Object().Add<LocalizedText>();
}

Image& Paint(GameObject& object, SpriteRef sprite, Color color) {
  // Adds a new Image each time instead of looking for one, so call it once per object.
  Image& image = object.Add<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

Image& Icon(GameObject& parent, const std::string& icon, const Box& box) {
  Image& image = Paint(Group(parent, "Icon", box), art::Icon(icon));
  image.preserveAspect = true;
  return image;
}

Image& Portrait(GameObject& parent, const Box& box, const std::string& placeholder) {
  // An ordinary icon whose sprite the game replaces; it keeps the icon's preserved aspect.
  return Icon(parent, placeholder, box);
}

GameObject& Card(GameObject& parent, const Box& box) {
  Image& card = Paint(Group(parent, "Card", box), skin::Card());
  card.blocksTouches = true;
  return card.Object();
}

Image& Tile(GameObject& parent, const Box& box, Color color) {
  return Paint(Group(parent, "Tile", box), skin::Rounded(), color);
}

Image& Pill(GameObject& parent, const Box& box, Color color) {
  return Paint(Group(parent, "Pill", box), skin::Pill(), color);
}

Text& Counter(GameObject& parent, const std::string& icon, const Box& box) {
  GameObject& pill = Pill(parent, box).Object();
  // Hangs 8 out over the pill's left end and so reaches 84 in; the number starts at 86.
  Icon(pill, icon, At(Alignment::Left, {92, 92}, {-8, 0}));
  Text& number = Label(pill, Fill(86, 0, 26, 0), kLight.Right());
  number.wrap = false;
  return number;
}

Text& Stat(GameObject& parent, const std::string& icon, const Box& box) {
  GameObject& tile = Tile(parent, box).Object();
  Icon(tile, icon, At(Alignment::Left, {56, 56}, {12, 0}));
  return Label(tile, Fill(78, 0, 6, 0), kSmall.Left());
}

Slider& ProgressBar(GameObject& parent, const Box& box, Color color) {
  GameObject& track = Pill(parent, box, kInk.WithAlpha(0.85f)).Object();
  Slider& bar = track.Add<Slider>();
  // The Slider serves only as a display here, so the player cannot drag it.
  bar.interactable = false;
  // The margin of 4 belongs to the groove, so the fill can span its own parent from end to end.
  bar.fill = RectTransform::Of(Pill(Group(track, "Groove", Fill(4)), Fill(), color).Object());
  return bar;
}

GameObject& Rays(GameObject& parent, const Box& box) {
  // The turning part has a holder, so that it turns about its middle wherever the box has its pivot.
  GameObject& holder = Group(parent, "Rays", box);
  // At 12 degrees a second a full turn takes 30 seconds.
  Spin(Paint(Group(holder, "Burst"), skin::Rays(), kYellow.WithAlpha(0.5f)).Object(), 12);
  return holder;
}

GameObject& Spinner(GameObject& parent, const Box& box) {
  GameObject& holder = Group(parent, "Spinner", box);
  Spin(Icon(holder, "spinner", Fill()).Object(), 300);
  return holder;
}

Text& Ribbon(GameObject& parent, const std::string& key, const Box& box, Tone tone) {
  GameObject& band = Paint(Group(parent, "Ribbon", box), skin::ButtonFace(tone)).Object();
  // The bottom margin is 12 larger than the top one, to keep the title clear of the button face's
  // lip.
  return Caption(band, key, Fill(28, 4, 28, 16), {60, kWhite, 4, LipOf(tone)});
}

RewardTile DressRewardTile(GameObject& object, const std::string& placeholder) {
  // Replaces whatever box the object had, so place it elsewhere only after this call.
  Place(object, At(Alignment::Center, kRewardTileSize));
  Paint(object, skin::Rounded(), kSand);
  // In the height of 200 the picture takes 10 to 138 from the top and the amount 138 to 194, so
  // they just meet.
  return {Portrait(object, At(Alignment::Top, {128, 128}, {0, 10}), placeholder),
          Label(object, BottomBand(56, 6, 4), kBody)};
}

// The height of 0 makes the grid grow: a fifth tile starts a second line.
GameObject& RewardShelf(GameObject& column) { return Grid(column, High(0), 4, kRewardTileSize); }

}  // namespace wyldra::kit
