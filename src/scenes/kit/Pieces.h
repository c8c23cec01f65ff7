#pragma once

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/text/TextLayout.h"
#include "scenes/kit/Box.h"

// The pieces that are only looked at. A `key` is an English text with an entry in the table "GUIMain"; an
// `icon` is the name of a file in assets/icons.
namespace wyldra::kit {

/// For a text that the game writes. It starts empty.
Text& Label(GameObject& parent, const Box& box, const TextStyle& style = kBody);
/// For a name that the game writes, such as a pet's. It keeps to one line, shrinking to fit, and only a name
/// too long for that takes two lines of the smallest size: give it a box `kNameHeight` high.
Text& NameLabel(GameObject& parent, const Box& box, const TextStyle& style = kBody);
inline constexpr float kNameHeight = TextLayout::Height(2, Text::kSmallestSize);
/// A fixed text in the player's language.
Text& Caption(GameObject& parent, const std::string& key, const Box& box, const TextStyle& style = kBody);
/// For a value that the game reads back and the player has no use for.
Text& HiddenLabel(GameObject& parent);
/// The label's binding to the string tables, added if it has none.
LocalizedText& BindingOf(Text& label);

Image& Icon(GameObject& parent, const std::string& icon, const Box& box);
/// For a sprite that the game chooses. Until then it shows `placeholder`, an icon.
Image& Portrait(GameObject& parent, const Box& box, const std::string& placeholder = "question");

/// A cream panel. It keeps touches from the world behind it.
GameObject& Card(GameObject& parent, const Box& box);
/// A flat rounded tile, for grouping things on a card.
Image& Tile(GameObject& parent, const Box& box, Color color = kSand);
/// Round at both ends; dark, for light text, unless told otherwise.
Image& Pill(GameObject& parent, const Box& box, Color color = kInk.WithAlpha(0.8f));
/// Gives an existing object a background.
Image& Paint(GameObject& object, SpriteRef sprite, Color color = kWhite);

/// A dark pill with an icon on its left end, as the wallet has. Returns its number.
Text& Counter(GameObject& parent, const std::string& icon, const Box& box);
/// A tile with an icon and a text beside it, such as "Speed: 410". Returns the text; its parent is the tile.
Text& Stat(GameObject& parent, const std::string& icon, const Box& box = High(76));
Slider& ProgressBar(GameObject& parent, const Box& box, Color color = kLime);

/// A sunburst, turning slowly, to put behind a prize.
GameObject& Rays(GameObject& parent, const Box& box);
GameObject& Spinner(GameObject& parent, const Box& box);
/// A coloured band with a title on it. An empty key leaves the text to the game.
Text& Ribbon(GameObject& parent, const std::string& key, const Box& box, Tone tone = Tone::Violet);

/// Makes `object` the tile of one reward: a picture above an amount.
struct RewardTile {
  Image& icon;
  Text& amount;
};
RewardTile DressRewardTile(GameObject& object, const std::string& placeholder = "gift");
/// Holds reward tiles, centred, four to a line, and grows with them. Goes into a column.
GameObject& RewardShelf(GameObject& column);

}  // namespace wyldra::kit
