/*
 * Assembles controls from nested, painted objects and mostly returns the component that the caller
 * wires up. Buttons are all made by MakeButton, which gives them their click, in many cases
 * through PlainButton, which paints the face first. Backgrounds are added before icons and texts,
 * because later children are drawn in front. Margins here are tied to the sizes of neighbouring
 * pieces, so a change to one usually needs a change to the other.
 */
#include "scenes/kit/Controls.h"

#include "platform/audio/AudioSource.h"
#include "platform/ui/RectTransform.h"
#include "scenes/kit/Hint.h"
#include "scenes/kit/ShowWhile.h"
#include "scenes/kit/Skin.h"

namespace wyldra::kit {

namespace {

// How much of a button face's bottom is its lip. The header quotes this 12 to callers, so both
// must change together.
constexpr float kLip = 12;

// Looks the sound object up at each click, and stays silent in a scene that has none.
void Click() {
  if (const auto source = FindOn<AudioSource>(kClickSoundObject)) source->PlayOneShot(source->clip);
}

// Cream takes the body style with just its size changed; the other tones get white text outlined
// in the colour of their own lip.
TextStyle ButtonText(Tone tone, float size) {
  return tone == Tone::Cream ? kBody.Sized(size) : TextStyle{size, kWhite, 4, LipOf(tone)};
}

/// A white box with a tan edge, which says that something can be entered here.
GameObject& Well(GameObject& object) {
  Paint(object, skin::Rounded(), kTan);
  // Inset by 5, so that a tan edge 5 wide stays uncovered around it.
  Tile(object, Fill(5), kWhite);
  return object;
}

}  // namespace

Button& MakeButton(GameObject& object) {
  Button& button = object.Add<Button>();
  button.onClick.Add(Click);
  return button;
}

Button& PlainButton(GameObject& parent, std::string name, Tone tone, const Box& box) {
  return MakeButton(Paint(Group(parent, std::move(name), box), skin::ButtonFace(tone)).Object());
}

Button& TextButton(GameObject& parent, std::string name, const std::string& key, Tone tone, const Box& box,
                   const std::string& icon) {
  Button& button = PlainButton(parent, std::move(name), tone, box);
  // Raised by half the lip, 6, which centres it on the part of the face above the lip. It ends at
  // 22 + 80 = 102, so the text starts at 106; without an icon the text gets 20 on both sides.
  if (!icon.empty()) Icon(button.Object(), icon, At(Alignment::Left, {80, 80}, {22, kLip / 2}));
  Caption(button.Object(), key, Fill(icon.empty() ? 20 : 106, 4, 20, kLip + 4), ButtonText(tone, 56));
  return button;
}

Button& IconButton(GameObject& parent, std::string name, const std::string& icon, Tone tone, const Box& box) {
  Button& button = PlainButton(parent, std::move(name), tone, box);
  Icon(button.Object(), icon, Fill(18, 14, 18, 14 + kLip));
  return button;
}

Button& TileButton(GameObject& parent, std::string name, const std::string& icon, const std::string& key,
                   Tone tone, const Box& box) {
  Button& button = PlainButton(parent, std::move(name), tone, box);
  Icon(button.Object(), icon, Fill(20, 16, 20, 82));
  // The band runs from 20 to 82 above the button's bottom, and the icon's bottom margin of 82
  // starts where it ends.
  Caption(button.Object(), key, BottomBand(62, kLip + 8, 8), ButtonText(tone, 48)).wrap = false;
  return button;
}

Button& SideButton(GameObject& parent, std::string name, const std::string& icon, const std::string& key,
                   const Box& box) {
  GameObject& object = Group(parent, std::move(name), box);
  // At the default height of 176 the face takes the top 132 and the text the bottom 48, so they
  // overlap by 4.
  GameObject& face = Group(object, "Face", TopBand(132));
  Paint(face, skin::ButtonFace(Tone::Cream));
  Icon(face, icon, Fill(16, 12, 16, 12 + kLip));
  // The outline stays on the button too.
  const TextStyle style = kOutlined.Sized(34);
  Caption(object, key, BottomBand(48, 0, style.outlineWidth), style).wrap = false;
  // The Button goes on the outer object, which holds both face and text.
  return MakeButton(object);
}

Button& MakeCardButton(GameObject& object) {
  Paint(object, skin::Card()).borderScale = 0.7f;
  Button& button = MakeButton(object);
  button.pressedLook.scale = 0.97f;
  return button;
}

// As high as a button of the default box, so those fit exactly.
GameObject& ButtonRow(GameObject& column) { return Row(column, High(kButtonBox.size.y)); }

Toggle& CheckBox(GameObject& parent, std::string name, const std::string& key, const Box& box) {
  Toggle& toggle = Group(parent, std::move(name), box).Add<Toggle>();
  GameObject& frame = Well(Group(toggle.Object(), "Box", At(Alignment::Left, {84, 84}, {8, 0})));
  // The green tile is the checkmark and the tick is its child, so both show and hide together.
  toggle.checkmark = Tile(frame, Fill(), FaceOf(Tone::Green)).Object();
  Icon(toggle.checkmark, "check", Fill(8));
  Caption(toggle.Object(), key, Fill(112, 0, 0, 0), kBody.Sized(38).Left());
  // A Toggle does not pass through MakeButton, so its click is added here and follows changes of
  // the value.
  toggle.onValueChanged.Add([](bool) { Click(); });
  return toggle;
}

Slider& VolumeSlider(GameObject& parent, std::string name, const Box& box) {
  constexpr float kKnob = 84, kTrack = 32;
  Slider& slider = Group(parent, std::move(name), box).Add<Slider>();
  // Stretched across the box, less one knob's width. In a box 600 wide the track runs from 42 to
  // 558, so a knob centred on either end still lies within the box.
  GameObject& track =
      Pill(slider.Object(), {{0, 0.5f}, {1, 0.5f}, Vec2(0.5f), {}, {-kKnob, kTrack}}, kTan).Object();
  slider.fill = RectTransform::Of(Pill(track, Fill(), FaceOf(Tone::Green)).Object());
  GameObject& knob = Pill(track, Square(kKnob), LipOf(Tone::Green)).Object();
  Pill(knob, Fill(8), kWhite);
  slider.handle = RectTransform::Of(knob);
  return slider;
}

InputField& Field(GameObject& parent, std::string name, const std::string& placeholderKey, const Box& box) {
  // Shared by the placeholder and the typed text, so that one stands exactly where the other did.
  const Box line = Fill(28, 8, 28, 8);
  InputField& field = Well(Group(parent, std::move(name), box)).Add<InputField>();
  field.placeholder = Caption(field.Object(), placeholderKey, line, kNote.Sized(38).Left());
  field.label = Label(field.Object(), line, kBody.Left());
  // Shown whole when it is not being edited.
  field.label->shrinkFirst = true;
  return field;
}

GameObject& PointAtEditButton(InputField& field, Button& editButton) {
  constexpr float kBubbleWidth = 600;
  GameObject& hint =
      PointAtLow(editButton.Object(), "HowToEdit", "Tap the pencil to edit", Alignment::Left, kBubbleWidth);
  // Making the field editable ends the hint even while the field keeps the focus, since both
  // conditions must hold. The Ref is tested before it is used.
  return ShowWhile(hint, [watched = Ref<InputField>(field)] {
    return watched && watched->readOnly && watched->IsFocused();
  });
}

Dropdown& Chooser(GameObject& parent, std::string name, const Box& box) {
  Dropdown& dropdown = Well(Group(parent, std::move(name), box)).Add<Dropdown>();
  // The right margin of 100 clears the arrow, which reaches 28 + 60 = 88 in from that side.
  dropdown.caption = Label(dropdown.Object(), Fill(28, 8, 100, 8), kBody.Left());
  Icon(dropdown.Object(), "arrow", At(Alignment::Right, {60, 60}, {28, 0}));
  dropdown.panelTemplate = {"Options", [](GameObject& panel) { Paint(panel, skin::Card()); }};
  dropdown.rowTemplate = {"Option", [](GameObject& row) {
                            // Added before the label, so that the highlight lies behind the row's
                            // text.
                            Tile(row, Fill(6), kYellow.WithAlpha(0.6f)).Object().name = "Checkmark";
                            Label(row, Fill(28, 0, 28, 0), kBody.Left());
                            MakeButton(row);
                          }};
  return dropdown;
}

std::vector<Tab> Tabs(GameObject& parent, const std::vector<TabPlan>& plans, const Box& box) {
  GameObject& bar = EvenRow(parent, box, 10);
  std::vector<Tab> tabs;
  for (const TabPlan& plan : plans) {
    Button& button = PlainButton(bar, plan.name, Tone::Cream, Fill());
    GameObject& marker = Paint(Group(button.Object(), "Marker"), skin::ButtonFace(Tone::Orange)).Object();
    // The list is empty only on the first pass, so the first tab alone starts marked. Moving the
    // marker afterwards is up to the caller.
    marker.SetActive(tabs.empty());
    Caption(button.Object(), plan.key, Fill(6, 4, 6, kLip + 4), kBody.Sized(38));
    tabs.push_back({button, marker});
  }
  return tabs;
}

}  // namespace wyldra::kit
