/*
 * Builds a road map for each of the two tournaments, and the share notice that lies over them. A
 * map is a panel parked below the screen, with a winding road, fifteen points and a button for the
 * rewards. PointPosition supplies the coordinates for both the road and the points, so the two
 * stay aligned. The finished RoadMap structs go to BattleSceneManager, which thereby gets the
 * points and their labels.
 */
#include <cmath>

#include "battle/panels/RoadMapPointPosition.h"
#include "core/helpers/Motion.h"
#include "scenes/battle/Arena.h"
#include "scenes/common/Sharing.h"
#include "scenes/kit/StillUnderFinger.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr int kPoints = 15;
constexpr int kPointsPerBend = 3;
constexpr float kPointSize = 116;
constexpr float kRoadWidth = 64;
constexpr float kTallScreenStretch = 1.125f;
constexpr Layer kRoadMapLayer = Layer::TopSheet;

/// From the middle of the screen. The road winds upwards, turning round after every third point.
Vec2 PointPosition(int index) {
  constexpr float kStride = 250, kBendRise = 226, kSlope = 34, kStartHeight = -620;
  // Index 2 is bend 0, step 2, which gives (250, -552); index 3 is bend 1, step 0, which gives
  // (250, -394). Reversing the stride on odd bends keeps x the same across the turn.
  const int bend = index / kPointsPerBend, step = index % kPointsPerBend;
  return {(step - 1) * (bend % 2 == 0 ? kStride : -kStride), kStartHeight + bend * kBendRise + step * kSlope};
}

void BuildRoad(GameObject& panel, float width, Color color) {
  for (int i = 1; i < kPoints; ++i) {
    const Vec2 from = PointPosition(i - 1), way = PointPosition(i) - from;
    // The extra width in the length lets the round ends overlap at the points. The first stretch
    // covers (250, 34), so it is about 252 + 64 = 316 long and turned by about 8 degrees. atan2
    // also copes with the turns, where way.x is 0.
    GameObject& stretch =
        Pill(panel, At(Alignment::Center, {glm::length(way) + width, width}, from + way / 2.f), color)
            .Object();
    stretch.localRotation = Euler(0, 0, glm::degrees(std::atan2(way.y, way.x)));
  }
}

void BuildPoint(RoadMap& map, int index, Tone tone) {
  const Box box = At(Alignment::Center, Vec2(kPointSize), PointPosition(index));
  // This plain ring marks the empty place, and stays when the point made over it is inactive, as
  // it is at first.
  Pill(Pill(map.panel, box, kCream).Object(), Fill(10), kTan);
  GameObject& point = Pill(map.panel, box, kWhite).Object();
  Pill(point, Fill(8), FaceOf(tone));
  RoadMapPointPosition& onTallScreens = point.Add<RoadMapPointPosition>();
  onTallScreens.posX = box.position.x;
  onTallScreens.posY = box.position.y * kTallScreenStretch;
  point.SetActive(false);
  // points and textPoints grow together, so one index serves both.
  map.points.push_back(point);
  map.textPoints.push_back(Label(point, Fill(8), {54, kWhite, 4, LipOf(tone)}));
}

RoadMap BuildRoadMap(const Arena& arena, const TournamentLook& look) {
  RoadMap map;
  map.panel = Lifted(Group(arena.canvas, std::string("RoadMap") + look.name), kRoadMapLayer);
  RectTransform::Of(map.panel).anchoredPosition = Motion::kOffBottom;
  HoldStillUnderFingerWhileSliding(map.panel);
  map.sprites = art::RoadMapBackgrounds(look.scenery);
  map.background = Paint(map.panel, map.sprites.front());
  map.background->blocksTouches = map.background->opaque = true;
  // The wider tan road goes down first, so that 8 units of it show on each side of the cream one.
  BuildRoad(map.panel, kRoadWidth + 16, kTan);
  BuildRoad(map.panel, kRoadWidth, kCream);
  for (int i = 0; i < kPoints; ++i) BuildPoint(map, i, look.tone);

  GameObject& page = SafeGroup(map.panel, "Page");
  Ribbon(page, look.titleKey, At(Alignment::Top, {680, 144}, {0, 24}), look.tone);
  Caption(page, "Every win takes you one step further", TopBand(110, 176, 80), kOutlined);
  Button& collect = TextButton(page, "OpenItemRewardPanel", "Rewards", Tone::Green,
                               At(Alignment::Bottom, {560, 144}, {0, 56}), "gift");
  collect.onClick.Add(arena.panels,
                      [&panels = arena.panels] { panels.OpenItemRewardPanel("Battle rewards"); });
  collect.onClick.Add(arena.panels, &BattleSceneManager::AudioPopup);
  return map;
}

}  // namespace

void BuildRoadMaps(const Arena& arena) {
  arena.panels.roadMapSpeed = BuildRoadMap(arena, kSpeedLook);
  arena.panels.roadMapPower = BuildRoadMap(arena, kPowerLook);
  arena.panels.shinyButton = {"Marker", [](GameObject& marker) {
                                Icon(marker, "star", At(Alignment::TopRight, {84, 84}, {-34, -38}));
                              }};
  // Over the road map, and under the reward popup that opens from it.
  const ShareNotice notice =
      BuildShareNotice(arena, "CloseNotificationShare", kRoadMapLayer, Alignment::Top, 300);
  arena.panels.notificationShare = notice.object;
  notice.close.onClick.Add(arena.panels, &BattleSceneManager::CloseNotificationShare);
}

}  // namespace wyldra::scenes
