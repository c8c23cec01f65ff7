/*
 * Turns a win total into a landscape and a run of numbered points. It needs at least one point and
 * one sprite, and a text for each point.
 */
#include "battle/panels/RoadMap.h"

#include "core/helpers/Motion.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wyldra {
namespace {

constexpr Vec2 kParked{0, -2887};

/// Shows or hides the points won in the current landscape, and marks the last. Returns how many they are.
int SetWonPoints(const RoadMap& map, int wins, bool shown, const Template& marker) {
  const int total = std::ssize(map.points);
  // With 10 points, 13 wins give 12 % 10 + 1 = 3, and 10 wins give 10, not 0. Without wins all
  // points are taken, to hide them.
  const int count = wins > 0 ? (wins - 1) % total + 1 : total;
  for (int i = 0; i < count; ++i) {
    map.points[i]->SetActive(shown && wins > 0);
    map.textPoints[i]->SetEnabled(shown && wins > 0);
  }
  if (wins <= 0) return 0;
  Instantiate(marker, map.points[count - 1]);
  return count;
}

}  // namespace

void RoadMap::Open(std::optional<int> wins, const Template& marker) const {
  Motion::SlideIn(panel);
  if (!wins) return;
  // 13 wins on 10 points give 12 / 10 = 1, the second sprite; after the last sprite the first
  // returns.
  background->sprite = sprites[(std::max(*wins, 1) - 1) / points.size() % sprites.size()];
  const int count = SetWonPoints(*this, *wins, true, marker);
  // For 13 wins the 3 points read 11, 12 and 13.
  for (int i = 0; i < count; ++i) textPoints[i]->text = std::to_string(*wins - count + 1 + i);
}

void RoadMap::Close(std::optional<int> wins, const Template& marker) const {
  Motion::SlideOut(panel, kParked);
  if (wins) SetWonPoints(*this, *wins, false, marker);
}

}  // namespace wyldra
