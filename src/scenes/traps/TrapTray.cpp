/*
 * Lays out one card per trap kind along the bottom of the screen. Each card is split in two: its
 * plates are meshes that hang from the camera behind the held trap, and its captions, badge and
 * arrow are on the HUD. BuildCard derives both halves, and the throwable's foot and tap area, from
 * the same screen corner, so they line up. A CardKeeper on each card then follows the controller's
 * selection and counts every frame.
 */
#include <cmath>

#include "art/modelling/Primitives.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "scenes/traps/Throwable.h"
#include "scenes/traps/TrapScene.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr Vec2 kCard{328, 430};
// Pixels from the card's lower edge up to where the trap stands.
constexpr float kFootHeight = 166;
/// The cards are meshes, since any canvas would cover the traps that are held over them.
constexpr float kCardDepth = kHandDepth + 0.45f;
// In pixels as well, since a card back is scaled to one unit per pixel.
constexpr float kPlateThickness = 2;

struct CardText {
  const char* name;
  const char* wait;
};
// Matched to kTrapKinds by position, so both need the same order. A kind added there without a
// text here still compiles, but gets null pointers.
constexpr std::array<CardText, kTrapKinds.size()> kCardTexts{
    {{"Normal trap", "4 hours"}, {"Super trap", "4 hours"}, {"Flash trap", "5 minutes"}}};

/// Lights up the selected kind's card, and marks a kind that has run out as a way to the shop.
class CardKeeper : public Component {
 public:
  Ref<TrapSceneController> controller;
  const char* itemName = nullptr;
  Ref<GameObject> plain, highlight, arrow, shopBadge;

  void LateUpdate() override {
    // The result is used unchecked, so itemName must name one of the controller's supplies.
    const bool isSoldOut = controller->SupplyOf(itemName)->trapNumClient == 0;
    // A kind that has run out never counts as selected, even while the controller still names it.
    const bool isSelected = controller->trapName == itemName && !isSoldOut;
    plain->SetActive(!isSelected);
    highlight->SetActive(isSelected);
    arrow->SetActive(isSelected && controller->HasRoomForTrap());
    shopBadge->SetActive(isSoldOut);
  }
};

/// A flat plate with round corners, `grown` pixels larger than a card on every side.
art::Shape Plate(float grown, Color color) {
  constexpr int kCornerSteps = 6;
  constexpr float kCornerRadius = 44;
  // In the order in which the angle runs: corner 0 covers 0 to 90 degrees, corner 1 covers 90 to
  // 180, and so on. Another order would make the outline cross itself.
  constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  std::vector<Vec2> outline;
  for (int corner = 0; corner < std::ssize(kCorners); ++corner) {
    // Both ends are included, giving 7 points per corner; the straight sides run from one arc's
    // end to the next one's start.
    for (int step = 0; step <= kCornerSteps; ++step) {
      const float angle = (corner + static_cast<float>(step) / kCornerSteps) * kPi / 2;
      // The arc's centre stays put and only its radius grows. For the first corner the centre is
      // (120, 171), so the first point is (164, 171) at `grown` 0 and (174, 171) at 10.
      outline.push_back(kCorners[corner] * (kCard / 2.f - kCornerRadius) +
                        (kCornerRadius + grown) * Vec2(std::cos(angle), std::sin(angle)));
    }
  }
  return art::Extruded(outline, kPlateThickness).Painted(color);
}

/// A card behind the hand, with its middle at that point of the screen and one unit to the pixel.
GameObject& AddCardBack(Vec2 middle, float grown, float border, Color edge, Color face) {
  const Camera& camera = Camera::Main();
  // As the camera's child, the card keeps its place on the screen when the camera moves.
  GameObject& card = camera.Object().AddChild("CardBack");
  card.SetPosition(camera.ScreenToWorld({middle, kCardDepth}));
  card.localScale =
      Vec3(Distance(camera.ScreenToWorld({middle.x + 1, middle.y, kCardDepth}), card.Position()));
  // The face lies one thickness nearer to the eye than the edge plate, which therefore shows only
  // as a border.
  const MeshRef mesh = art::MeshOf(
      [=] { return Plate(grown, edge) + Plate(grown - border, face).At(0, 0, -kPlateThickness); });
  card.Add<MeshRenderer>(mesh, MakeMaterial({.name = "Card", .shading = Shading::Unlit}));
  return card;
}

void BuildCard(const TrapScene& scene, int index) {
  TrapSupply& supply = scene.controller.supplies[index];
  // Each card starts one card width and one gap to the right of the one before.
  const Vec2 corner{kMargin - 4 + index * (kCard.x + kGap), kMargin};
  const Box box = At(Alignment::BottomLeft, kCard, corner);
  // The foot is centred on the card, 164 pixels from its left side, and the whole card can be
  // tapped.
  supply.throwTrap =
      Throwable(supply.kind, corner + Vec2(kCard.x / 2, kFootHeight), {corner, corner + kCard});

  GameObject& front = Group(scene.hud, "TrapCard", box);
  CardKeeper& keeper = front.Add<CardKeeper>();
  keeper.controller = scene.controller;
  keeper.itemName = supply.kind.itemName;

  const Vec2 middle = corner + kCard / 2.f;
  keeper.plain = AddCardBack(middle, 0, 7, kTan, kCream);
  // Its edge reaches 10 pixels past the card and its face ends 4 inside it. CardKeeper shows
  // either this or the plain one.
  keeper.highlight = AddCardBack(middle, 10, 14, FaceOf(Tone::Orange), Mix(kCream, kYellow, 0.7f));

  Caption(front, kCardTexts[index].name, BottomBand(52, 62, 14));
  Caption(front, kCardTexts[index].wait, BottomBand(44, 22, 14), kNote);

  GameObject& badge = Pill(front, At(Alignment::TopRight, {104, 84}, {-6, -20}), kWhite).Object();
  Pill(badge, Fill(5), FaceOf(Tone::Violet));
  supply.TrapCountText = Label(badge, Fill(8), kLight.Sized(52));
  // Only the starting value; the supply keeps the label for later changes.
  supply.TrapCountText->text = std::to_string(supply.trapNumClient);

  keeper.shopBadge = Pulse(Icon(front, "shop", At(Alignment::Top, {140, 140}, {0, 100})).Object());
  // Floats above the card: 124 up for a height of 110 leaves a gap of 14.
  keeper.arrow = Icon(front, "arrow", At(Alignment::Top, {110, 110}, {0, -124})).Object();
  keeper.arrow->localRotation = Euler(0, 0, 180);
  Sway(keeper.arrow, {0, 30}, 0.8f);
}

}  // namespace

void BuildTrapTray(const TrapScene& scene) {
  // One index picks the supply, the texts and the place, so the supplies must follow the order of
  // kTrapKinds.
  for (int index = 0; index < std::ssize(kTrapKinds); ++index) BuildCard(scene, index);
}

}  // namespace wyldra::scenes
