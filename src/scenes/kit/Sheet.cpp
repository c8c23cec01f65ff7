/*
 * Sets up canvases on the kit's layers and builds sliding sheets from them. A sheet's panel
 * carries the paper, the sort order and the sliding, while its bar and body hang from a safe group
 * inside it. The paper therefore fills the whole panel, and only the contents keep clear of the
 * phone's own overlay.
 */
#include "scenes/kit/Sheet.h"

#include "core/popups/PopupTurns.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "scenes/kit/StillUnderFinger.h"

namespace wyldra::kit {

namespace {
constexpr float kBarHeight = 184;
constexpr Vec2 kParkedRight{2100, 0};
constexpr Vec2 kParkedBelow{0, -2400};
}  // namespace

GameObject& ScreenCanvas(std::string name) { return Lifted(GameObject::Create(std::move(name)), Layer::Hud); }

GameObject& MakeWorldCanvas(GameObject& object, Vec2 size, float width) {
  Place(object, At(Alignment::Center, size));
  object.Add<Canvas>().space = Canvas::Space::World;
  // Brings size.x canvas units down to `width` world units: 520 units shown 2.2 wide give a scale
  // of about 0.0042.
  object.localScale = Vec3(width / size.x);
  return object;
}

GameObject& Lifted(GameObject& object, Layer layer, int steps) {
  // The layer's number is the base, so steps must stay below the gap to the next layer. The
  // narrowest is 4, from Sheet at 10 to TopSheet at 14.
  object.Add<Canvas>().sortOrder = static_cast<int>(layer) + steps;
  return object;
}

GameObject& LiftedOver(GameObject& object, Layer layer) {
  // Clear of a popup's own pieces, with a step to spare.
  constexpr int kOverItsPieces = 2;
  return Lifted(object, layer, kOverItsPieces);
}

GameObject& SafeGroup(GameObject& parent, std::string name) {
  return Group(parent, std::move(name)).Add<SafeArea>().Object();
}

Sheet MakeSheet(GameObject& canvas, std::string name, const std::string& titleKey, std::string closeName,
                Parked parked, Tone tone, Layer layer) {
  GameObject& panel = Lifted(Group(canvas, std::move(name)), layer);
  RectTransform::Of(panel).anchoredPosition = parked == Parked::Right ? kParkedRight : kParkedBelow;
  panel.Add<WatchedPopup>().kind = WatchedPopup::Kind::Slid;
  // Takes the default resting place, so the sheet holds still only while it slides towards
  // Motion::kOnScreen.
  HoldStillUnderFingerWhileSliding(panel);
  Image& paper = Paint(panel, nullptr, Mix(kCream, FaceOf(tone), 0.16f));
  paper.bottomColor = Mix(kCream, FaceOf(tone), 0.38f);
  paper.blocksTouches = paper.opaque = true;

  GameObject& safe = SafeGroup(panel, "Page");
  GameObject& body = Group(safe, "Body", Fill(kMargin, kBarHeight + kGap, kMargin, 0));
  GameObject& bar = Group(safe, "Bar", TopBand(kBarHeight));
  Paint(bar, nullptr, Mix(FaceOf(tone), kWhite, 0.15f)).bottomColor = FaceOf(tone);
  Paint(Group(bar, "Lip", BottomBand(12)), nullptr, LipOf(tone));
  Button& close = IconButton(bar, std::move(closeName), "back", Tone::Cream,
                             At(Alignment::Left, Vec2(kTouch + 8), {kMargin, 6}));
  // The button ends at 32 + 128 = 160 and the title starts at 188. The 12 at the bottom keeps it
  // off the lip, and the button's 6 is half of that.
  Text& title = Caption(bar, titleKey, Fill(kTouch + 2 * kMargin + 4, 0, kMargin, 12),
                        {68, kWhite, 5, LipOf(tone), Alignment::Left});
  return {panel, bar, body, close, title};
}

}  // namespace wyldra::kit
