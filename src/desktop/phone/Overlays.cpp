/*
 * Builds what the phone shows over the game from a few helpers that nest. An overlay is a root
 * object with a canvas; AddBox places rectangles in it, Plate puts a rounded image on a box, and
 * Write puts words in a child of the box. The builders return the root for the caller to destroy,
 * though a notice also has a timer and the help card a component that ends it at a touch.
 */
#include "desktop/phone/Overlays.h"

#include "art/Icons.h"
#include "platform/input/Input.h"
#include "platform/text/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace wyldra::desktop {
namespace {

constexpr Color kInk = Color::Hex(0x3b2a4d);
constexpr Color kCream = Color::Hex(0xfff8ea);
constexpr Color kViolet = Color::Hex(0x8a63e8);
constexpr float kNoticeSeconds = 2.5f;
// A notice hangs this far from the top of the screen, below the deepest of the game's top bars (a battle's,
// with its rows of team icons, reaches 304 px down), so that it covers none of their counters, and is narrow
// enough to pass between the columns of buttons along the sides.
constexpr float kNoticeTop = 320;
constexpr Vec2 kNoticeSize{680, 100};
// Anchors run from 0 to 1 with y upwards, so offsets down from the top are negative.
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kMiddle{0.5f, 0.5f};

class DismissOnTouch : public Component {
 public:
  void Update() override {
    if (Input::FirstTouch()) Destroy(Object());
  }
};

SpriteRef RoundedSprite() {
  constexpr int kSide = 96;
  constexpr float kRadius = 44;
  const auto paint = [](Vec2 uv) {
    // The distance is measured from a central square of 8 px a side (48 - 44 = 4 px each way).
    // Alpha is 1 up to 42 px from it and 0 at 44, so the rim fades over 2 px.
    const Vec2 intoCorner = glm::max(glm::abs(uv - 0.5f) * float{kSide} - (kSide / 2 - kRadius), 0.f);
    return Color().WithAlpha(glm::clamp((kRadius - glm::length(intoCorner)) / 2, 0.f, 1.f));
  };
  static const SpriteRef sprite =
      MakeSprite(Texture::FromFunction("Rounded", [paint] { return Picture::Paint(kSide, kSide, paint); }),
                 {kRadius, kRadius, kRadius, kRadius});
  return sprite;
}

GameObject& AddBox(GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject& box = parent.AddChild("Box");
  RectTransform::Of(box).Place(anchor, position, size);
  return box;
}

GameObject& Plate(GameObject& box, Color color) {
  auto& image = box.Add<Image>();
  image.sprite = RoundedSprite();
  image.color = color;
  return box;
}

Text& Write(GameObject& box, std::string words, float fontSize) {
  auto& text = box.AddChild("Text").Add<Text>();
  text.text = std::move(words);
  text.fontSize = fontSize;
  text.color = kCream;
  return text;
}

}  // namespace

GameObject& CreateOverlay(std::string name, OverlayLayer layer) {
  GameObject& overlay = GameObject::Create(std::move(name));
  overlay.KeepAcrossLoads();
  // The order of the enumerators is the stacking order: a notice (10005) lies above the home
  // screen (10004).
  overlay.Add<Canvas>().sortOrder = static_cast<int>(layer);
  return overlay;
}

std::string PhoneText(std::string_view key) { return Localization::Entry(kPhoneTable, key); }

GameObject& ShowHelpCard(std::span<const HelpLine> lines) {
  constexpr float kHeading = 140;
  constexpr float kRow = 84;
  constexpr float kMargin = 40;
  GameObject& overlay = CreateOverlay("PhoneHelp", OverlayLayer::Help);
  overlay.Add<DismissOnTouch>();
  // Five lines give a height of 140 + 5 * 84 + 40 = 600. A row's boxes are 68 high, which leaves
  // 16 between rows.
  const Vec2 size{900, kHeading + kRow * lines.size() + kMargin};
  GameObject& card = Plate(AddBox(overlay, kTop, {0, -150}, size), kInk.WithAlpha(0.96f));
  Write(AddBox(card, kTop, {0, 0}, {size.x, kHeading}), PhoneText("This window is your phone"), 54);
  float y = -kHeading;
  for (const HelpLine& line : lines) {
    // A control without an entry in the table is written as it stands, so a key's letter must not
    // have an entry of its own.
    const bool isKeyCap = !Localization::HasEntry(kPhoneTable, line.control);
    Write(Plate(AddBox(card, {0, 1}, {kMargin, y}, {280, 68}), kViolet),
          isKeyCap ? line.control : PhoneText(line.control), 38);
    Write(AddBox(card, {1, 1}, {-kMargin, y}, {500, 68}), PhoneText(line.effect), 40).alignment =
        Alignment::Left;
    y -= kRow;
  }
  return overlay;
}

// Each call makes a new overlay and leaves earlier ones in place; the returned reference lets a
// caller take one away before its time is up.
GameObject& ShowNotice(std::string text) {
  GameObject& overlay = CreateOverlay("PhoneNotice", OverlayLayer::Notice);
  Write(Plate(AddBox(overlay, kTop, {0, -kNoticeTop}, kNoticeSize), kInk), std::move(text), 40);
  Destroy(overlay, kNoticeSeconds);
  return overlay;
}

// Has neither a timer nor a touch handler of its own: Phone::SetPaused(false) destroys it.
GameObject& ShowHomeScreen() {
  GameObject& overlay = CreateOverlay("PhoneHome", OverlayLayer::Home);
  auto& wallpaper = overlay.AddChild("Wallpaper").Add<Image>();
  wallpaper.color = kViolet;
  wallpaper.bottomColor = kInk;
  wallpaper.opaque = wallpaper.blocksTouches = true;
  AddBox(overlay, kMiddle, {0, 140}, {300, 300}).Add<Image>().sprite = art::Icon("app");
  Write(AddBox(overlay, kMiddle, {0, -80}, {900, 100}), "Wyldra", 64);
  Write(AddBox(overlay, kMiddle, {0, -200}, {900, 100}), PhoneText("Tap, or press H, to go back to the game"),
        40);
  return overlay;
}

}  // namespace wyldra::desktop
