#include "scenes/kit/Confetti.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/kit/Pieces.h"
#include "scenes/kit/WhenOpened.h"

namespace wyldra::kit {
namespace {

constexpr int kScraps = 48;
constexpr Vec2 kScrapSize{30, 18};
constexpr float kFlightSeconds = 1.8f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kReachPixels = 620;
/// The air stops a scrap at this rate, and it then sinks at a steady speed.
constexpr float kDragPerSecond = 3.5f;
constexpr float kSinkPixelsPerSecond = 260;
constexpr float kTumbleDegreesPerSecond = 420;
/// Below the top of the popup, where its prize is.
constexpr float kOriginDepth = 280;
constexpr Tone kTones[] = {Tone::Green, Tone::Blue, Tone::Orange, Tone::Red, Tone::Violet};

class Scrap : public Widget {
 public:
  explicit Scrap(Vec2 throwReach) : reach(throwReach) {}

  void Arrange() override {
    const float age = static_cast<float>(Time::Now() - thrownAt);
    RectTransform::Of(Object()).anchoredPosition =
        reach * (1 - std::exp(-kDragPerSecond * age)) - Vec2(0, kSinkPixelsPerSecond * age);
    Object().localRotation = Euler(0, 0, reach.y + std::copysign(kTumbleDegreesPerSecond * age, reach.x));
    Object().localScale = Vec3(std::clamp((kFlightSeconds - age) / kFadeSeconds, 0.f, 1.f));
  }

 private:
  Vec2 reach;
  double thrownAt = Time::Now();
};

/// Spread like a sunflower's seeds, which looks random and leaves the game's own draws alone.
Vec2 ReachOf(int scrap) {
  constexpr float kGoldenAngle = 2.39996f;
  const float angle = scrap * kGoldenAngle;
  return Vec2(std::cos(angle), std::sin(angle)) * kReachPixels * std::sqrt((scrap + 1.f) / kScraps);
}

}  // namespace

void ConfettiWhenOpened(GameObject& frame) {
  WhenOpened(frame).Add([&frame] {
    GameObject& shower = Group(frame, "Confetti", At(Alignment::Top, {0, 0}, {0, kOriginDepth}));
    Destroy(shower, kFlightSeconds);
    for (int scrap = 0; scrap < kScraps; ++scrap) {
      GameObject& paper = Group(shower, "Scrap", At(Alignment::Center, kScrapSize));
      Paint(paper, nullptr, FaceOf(kTones[scrap % std::size(kTones)]));
      paper.Add<Scrap>(ReachOf(scrap));
    }
  });
}

}  // namespace wyldra::kit
