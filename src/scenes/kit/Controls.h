#pragma once

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "scenes/kit/Pieces.h"

// The pieces that a finger works. `name` is the object's name: the operation that a button runs, or the field
// that an input fills.
namespace wyldra::kit {

/// The object whose AudioSource clicks for every control of the scene.
inline constexpr const char* kClickSoundObject = "ClickSound";

inline const Box kButtonBox = Sized(420, 132);

/// Makes any object a button that clicks.
Button& MakeButton(GameObject& object);
/// A blank button to put pieces on; those inside Fill(0, 0, 0, 12) are clear of its lip.
Button& PlainButton(GameObject& parent, std::string name, Tone tone, const Box& box);
/// With an optional icon left of its text.
Button& TextButton(GameObject& parent, std::string name, const std::string& key, Tone tone,
                   const Box& box = kButtonBox, const std::string& icon = "");
Button& IconButton(GameObject& parent, std::string name, const std::string& icon, Tone tone,
                   const Box& box = Square(kTouch));
/// A large icon above its text, like the hub's four.
Button& TileButton(GameObject& parent, std::string name, const std::string& icon, const std::string& key,
                   Tone tone, const Box& box = Square(230));
/// A cream button with its text beneath, to stand over the world along the screen's side. Its tile is as wide
/// as the button, which its text keeps to.
inline constexpr Vec2 kSideButtonSize{190, 176};
Button& SideButton(GameObject& parent, std::string name, const std::string& icon, const std::string& key,
                   const Box& box = At(Alignment::Center, kSideButtonSize));
/// Makes `object` a card that can be tapped, as list rows are.
Button& MakeCardButton(GameObject& object);

/// Goes into a column: centres the buttons put into it.
GameObject& ButtonRow(GameObject& column);

/// Returns the toggle; its text stands to the right of the tick box.
Toggle& CheckBox(GameObject& parent, std::string name, const std::string& key, const Box& box = High(kTouch));
Slider& VolumeSlider(GameObject& parent, std::string name, const Box& box = High(kTouch));
InputField& Field(GameObject& parent, std::string name, const std::string& placeholderKey,
                  const Box& box = High(kTouch));
/// While the read-only `field` holds the keyboard, which a tap on it gives it, a hand points at the button
/// that makes it editable, and says so. The bubble stands to the hand's left, so the button should be on the
/// right.
GameObject& PointAtEditButton(InputField& field, Button& editButton);
Dropdown& Chooser(GameObject& parent, std::string name, const Box& box = High(kTouch));

struct TabPlan {
  std::string name, key;
};
struct Tab {
  Ref<Button> button;
  /// Shown while the tab is the chosen one; the first starts so.
  Ref<GameObject> marker;
};
std::vector<Tab> Tabs(GameObject& parent, const std::vector<TabPlan>& plans,
                      const Box& box = TopBand(kTouch));

}  // namespace wyldra::kit
