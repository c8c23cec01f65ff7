#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "scenes/traps/Throwable.h"
#include "scenes/traps/TrapScene.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr Vec2 kCard{328, 410};
constexpr float kFootHeight = 128;
/// The cards stand in the world, since the screen's canvas would cover the traps that are held over them.
constexpr float kCardDepth = kHandDepth + 0.45f;

struct CardText {
  const char* name;
  const char* wait;
};
constexpr std::array<CardText, kTrapKinds.size()> kCardTexts{
    {{"Normal trap", "4 hours"}, {"Super trap", "4 hours"}, {"Flash trap", "5 minutes"}}};

/// Lights up the selected kind's card, and marks a kind that has run out as a way to the shop.
class CardKeeper : public Component {
 public:
  Ref<TrapSceneController> controller;
  const char* itemName = nullptr;
  Ref<GameObject> highlight, arrow, shopBadge;

  void LateUpdate() override {
    const bool isSoldOut = controller->SupplyOf(itemName)->trapNumClient == 0;
    const bool isSelected = controller->trapName == itemName && !isSoldOut;
    highlight->SetActive(isSelected);
    arrow->SetActive(isSelected && controller->HasRoomForTrap());
    shopBadge->SetActive(isSoldOut);
  }
};

/// A canvas that covers the screen exactly, from behind the hand.
GameObject& BuildBackboard() {
  const Camera& camera = Camera::Main();
  const float width =
      Distance(camera.ViewportToWorld({0, 0, kCardDepth}), camera.ViewportToWorld({1, 0, kCardDepth}));
  GameObject& board =
      MakeWorldCanvas(camera.Object().AddChild("Tray"), {Screen::kWidth, Screen::kHeight}, width);
  board.localPosition = kForward * kCardDepth;
  return board;
}

void BuildCard(const TrapScene& scene, GameObject& backboard, int index) {
  TrapSupply& supply = scene.controller.supplies[index];
  const Vec2 corner{kMargin - 4 + index * (kCard.x + kGap), kMargin};
  const Box box = At(Alignment::BottomLeft, kCard, corner);
  supply.throwTrap =
      Throwable(supply.kind, corner + Vec2(kCard.x / 2, kFootHeight), {corner, corner + kCard});

  GameObject& front = Group(scene.hud, "TrapCard", box);
  CardKeeper& keeper = front.Add<CardKeeper>();
  keeper.controller = scene.controller;
  keeper.itemName = supply.kind.itemName;

  GameObject& back = Card(backboard, box);
  keeper.highlight = Tile(back, Fill(-10), FaceOf(Tone::Orange)).Object();
  Tile(keeper.highlight, Fill(12), Mix(kCream, kYellow, 0.7f)).borderScale = 0.7f;

  Caption(front, kCardTexts[index].name, BottomBand(52, 62, 14));
  Caption(front, kCardTexts[index].wait, BottomBand(44, 22, 14), kNote);

  GameObject& badge = Pill(front, At(Alignment::TopRight, {104, 84}, {-6, -20}), kWhite).Object();
  Pill(badge, Fill(5), FaceOf(Tone::Violet));
  supply.TrapCountText = Label(badge, Fill(8), kLight.Sized(52));
  supply.TrapCountText->text = "0";

  keeper.shopBadge = Pulse(Icon(front, "shop", At(Alignment::Top, {140, 140}, {0, 100})).Object());
  keeper.arrow = Icon(front, "arrow", At(Alignment::Top, {110, 110}, {0, -124})).Object();
  keeper.arrow->localRotation = Euler(0, 0, 180);
  Sway(keeper.arrow, {0, 30}, 0.8f);
}

}  // namespace

void BuildTrapTray(const TrapScene& scene) {
  GameObject& backboard = BuildBackboard();
  for (int index = 0; index < std::ssize(kTrapKinds); ++index) BuildCard(scene, backboard, index);
}

}  // namespace wyldra::scenes
