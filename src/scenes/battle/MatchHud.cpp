/*
 * Builds what is on screen during a match: a card and a team row for each fighter, the clock, the
 * counters of power shots and shields, the gesture hints and the button that asks about leaving.
 * All of it is placed under the object of BattlingUIControl, so it is shown and hidden with that
 * object. The parts that change during play are stored in fields of BattlingUIControl and
 * TutorialBattle as they are made.
 */
#include "battle/hud/IconPetControl.h"
#include "scenes/battle/Arena.h"
#include "scenes/battle/PetCard.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr Vec2 kCardSize{420, 180};
constexpr float kEdge = 20;
constexpr float kTeamIcon = 96;
// The team row starts 8 below the card: 20 + 180 + 8 = 208 from the top.
constexpr float kTeamTop = kEdge + kCardSize.y + 8;

// Refers to the display's own fields, so that one function can fill either fighter's. It is
// initialised by position, and the first four are of one type: swapping two of them in
// BuildMatchHud would compile and show the figures in the wrong places.
struct FighterCard {
  Ref<Text>&name, &level, &power, &speed;
  Ref<Image>& element;
  Ref<GameObject>& team;
};

void BuildFighterCard(GameObject& screen, Alignment corner, const FighterCard& parts) {
  GameObject& card = Card(screen, At(corner, kCardSize, Vec2(kEdge)));
  parts.level = LevelBadge(card, At(Alignment::TopLeft, {64, 64}, {20, 16}));
  parts.element = kit::Portrait(card, At(Alignment::TopRight, {64, 64}, {20, 16}), "paw");
  parts.name = NameLabel(card, TopBand(kNameHeight, 14, 88), kBody.Sized(44));
  GameObject& figures = EvenRow(card, BottomBand(56, 26, 44), 0);
  parts.power = Figure(figures, "power");
  parts.speed = Figure(figures, "speed");
  // The icons gather at the outer side of the screen, from the left under the left card and from
  // the right under the right one.
  const Alignment side = corner == Alignment::TopLeft ? Alignment::Left : Alignment::Right;
  parts.team = Row(screen, At(corner, {kCardSize.x, kTeamIcon}, {kEdge + 8, kTeamTop}), 8, side);
}

Template TeamIcon() {
  return {"TeamIcon", [](GameObject& object) {
            Place(object, Square(kTeamIcon));
            Pill(object, Fill(), kCream);
            IconPetControl& icon = object.Add<IconPetControl>();
            icon.iconPet = kit::Portrait(object, Fill(4), "paw");
            // The question mark is made a child of this cover, so switching imgBlock off uncovers
            // the portrait in one step.
            icon.imgBlock = Pill(object, Fill(3), kSoftInk).Object();
            Icon(icon.imgBlock, "question", Fill(18));
          }};
}

/// A dark disc with an icon. Returns the number on its edge.
Text& SkillCounter(GameObject& group, const char* icon, float size) {
  GameObject& disc = Pill(group, Square(size)).Object();
  Icon(disc, icon, Fill(size / 6));
  // The number's size follows the disc's: a disc of 124 is larger than a team icon of 96 and gets
  // 52, one of 76 gets 40.
  return Label(disc, At(Alignment::BottomRight, {56, 60}, {-8, -12}),
               kOutlined.Sized(size > kTeamIcon ? 52 : 40));
}

void BuildSkillCounters(BattlingUIControl& display) {
  constexpr float kOwn = 124, kOpposing = 76, kArrow = 64;
  GameObject& screen = display.Object();
  // The arrow before each of the player's own is the swipe that it takes.
  GameObject& own = Row(screen, At(Alignment::BottomLeft, {500, kOwn}, {190, kMargin + 6}), 8);
  display.groupSkillUser = own;
  // One arrow picture serves both swipes. Unturned it stands for the shield's downward swipe, so
  // the power shot's upward one needs half a turn.
  Icon(own, "arrow", Square(kArrow)).Object().localRotation = Euler(0, 0, 180);
  display.powerAmount = SkillCounter(own, "bolt", kOwn);
  // An empty group, which keeps the power shot's arrow and disc apart from the shield's.
  Group(own, "Space", Square(kMargin));
  Icon(own, "arrow", Square(kArrow));
  display.shieldAmount = SkillCounter(own, "shield", kOwn);

  // Placed below the opponent's team row: 208 + 96 + 12 = 316 from the top. It is as wide as the
  // card and fills from the right, like that row.
  display.groupSkillAI =
      Row(screen, At(Alignment::TopRight, {kCardSize.x, kOpposing}, {kMargin, kTeamTop + kTeamIcon + 12}),
          kGap, Alignment::Right);
  display.aiPowerCount = SkillCounter(display.groupSkillAI, "bolt", kOpposing);
  display.aiShieldCount = SkillCounter(display.groupSkillAI, "shield", kOpposing);
}

void BuildHints(TutorialBattle& tutorial, GameObject& screen) {
  // Above the opponent, so that the shots stay in view.
  const Box box = At(Alignment::Center, {860, 130}, {0, 440});
  // All four hints share one box, so they would cover each other if more than one were shown at a
  // time.
  tutorial.tutAvoid =
      ShowGesture(screen, "TutAvoid", "Swipe left or right to dodge", Gesture::SwipeSideways, box);
  tutorial.tutAttack = ShowGesture(screen, "TutAttack", "Tap to attack", Gesture::Tap, box);
  tutorial.tutPow = ShowGesture(screen, "TutPow", "Swipe up for a power shot", Gesture::SwipeUp, box);
  tutorial.tutActiveShield =
      ShowGesture(screen, "TutActiveShield", "Swipe down to raise a shield", Gesture::SwipeDown, box);
}

}  // namespace

void BuildMatchHud(const Arena& arena) {
  BattlingUIControl& display = arena.display;
  GameObject& screen = display.Object();
  display.element = art::ElementIcons();
  display.petIconPrefab = TeamIcon();
  // The braces follow the order of FighterCard: name, level, power, speed, element, team.
  BuildFighterCard(screen, Alignment::TopLeft,
                   {display.userPetName, display.userPetLevelText, display.powerValueUser,
                    display.speedValueUser, display.userPetElement, display.userPetContent});
  BuildFighterCard(screen, Alignment::TopRight,
                   {display.competitorPetName, display.aiPetLevelText, display.powerValueCompetitor,
                    display.speedValueCompetitor, display.aiPetElement, display.competitorPetContent});
  GameObject& clock = Pill(screen, At(Alignment::Top, {176, 88}, {0, 56}), kInk).Object();
  display.timeBattleText = Label(clock, Fill(), kLight.Sized(52));
  BuildSkillCounters(display);
  BuildHints(arena.tutorial, screen);

  // The height of the kit's button is used for both sides, which makes this one square.
  IconButton(screen, "OpenPopupConfirmOutGame", "flag", Tone::Cream,
             At(Alignment::BottomLeft, Vec2(kButtonBox.size.y), Vec2(kMargin)))
      .onClick.Add(arena.panels, &BattleSceneManager::OpenPopupConfirmOutGame);
}

}  // namespace wyldra::scenes
