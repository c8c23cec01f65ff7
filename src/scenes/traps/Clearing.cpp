#include "scenes/traps/Clearing.h"

#include <algorithm>
#include <array>

#include "platform/graphics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"
#include "scenes/common/Stage.h"
#include "scenes/common/UnseenWalls.h"
#include "traps/placed/ActiveTrapController.h"
#include "traps/throwing/TrapThrowing.h"

namespace wyldra::scenes {
namespace {

/// High enough to see the ground between the tray and the trees.
constexpr Vec3 kEye{0, 5, -8};
constexpr float kEyePitchDegrees = 23;
constexpr Vec3 kGroundSize{200, 2, 200};

/// Screen columns in which three timers fit side by side.
constexpr float kMiddleX = 540, kColumnWidth = 335;
constexpr std::array<float, 3> kColumns{kMiddleX, kMiddleX - kColumnWidth, kMiddleX + kColumnWidth};

/// The ground at that world z that is seen in that screen column.
Vec3 GroundPoint(float screenX, float z) {
  const Camera& camera = Camera::Main();
  Vec3 onScreen = camera.WorldToScreen({0, 0, z});
  onScreen.x = screenX;
  return WithY(camera.ScreenToWorld(onScreen), 0);
}

/// Keeps a flying trap within the view. It is there only during a throw, since it also stops taps.
class TrapPen : public Component {
  /// As (x, z). Beyond the far corner a timer would stand among the trees.
  static constexpr Vec2 kNearCorner{0.6f, -8.5f}, kFarCorner{3.25f, 6};
  /// A feeble throw slides down this, or it would land out of sight behind the tray.
  static constexpr Vec3 kSlideTop{0, 2.9f, -9}, kSlideFoot{0, 0, 0};

  void Awake() override {
    walls = AddUnseenWalls(Object(), kNearCorner, kFarCorner);
    GameObject& slide = walls->AddChild("Slide");
    slide.localPosition = (kSlideTop + kSlideFoot) / 2.f;
    slide.localRotation = LookRotation(kSlideFoot - kSlideTop) * Euler(0, 0, 90);
    MakeUnseenWall(slide, Distance(kSlideTop, kSlideFoot));
  }

  void LateUpdate() override {
    walls->SetActive(!std::ranges::all_of(FindAllByType<TrapThrowing>(), &TrapThrowing::canInteracted));
  }

  Ref<GameObject> walls;
};

/// Traps that would hide one another, or their timers, shuffle sideways until they no longer do.
class ElbowRoom : public Component {
  static constexpr float kPixelsPerSecond = 420;

  struct Standing {
    Ref<GameObject> trap;
    float screenX;
  };

  void LateUpdate() override {
    std::vector<Standing> row;
    for (const ActiveTrapController& trap : FindAllByType<ActiveTrapController>()) {
      if (trap.IsClaimed()) continue;
      row.push_back({trap.Object(), Camera::Main()->WorldToScreen(trap.Object().Position()).x});
    }
    if (row.size() > kColumns.size()) return;
    std::ranges::stable_sort(row, {}, &Standing::screenX);

    const float step = kPixelsPerSecond * Time::DeltaTime();
    for (std::size_t i = 1; i < row.size(); ++i) {
      const float overlap = kColumnWidth - (row[i].screenX - row[i - 1].screenX);
      const float push = std::clamp(overlap / 2, 0.f, step);
      row[i - 1].screenX -= push;
      row[i].screenX += push;
    }
    for (const auto& [trap, screenX] : row) {
      const float inView = std::clamp(screenX, kMiddleX - kColumnWidth, kMiddleX + kColumnWidth);
      trap->SetPosition(GroundPoint(inView, trap->Position().z));
    }
  }
};

}  // namespace

void BuildClearing() {
  GameObject& ground = GameObject::Create("Ground");
  ground.tag = TrapThrowing::kGroundTag;
  ground.localPosition.y = -kGroundSize.y / 2;
  ground.Add<BoxCollider>().size = kGroundSize;

  GameObject& camera = BuildWorld(art::Place::Clearing);
  camera.localPosition = kEye;
  camera.localRotation = Euler(kEyePitchDegrees, 0, 0);

  GameObject& keeper = GameObject::Create("Clearing");
  keeper.Add<TrapPen>();
  keeper.Add<ElbowRoom>();
}

Vec3 SpawnPoint(int index) {
  // Only a server that allows more traps than the game fills a second row.
  constexpr float kFirstRowZ = 2, kRowSpacing = 4;
  const int row = index / kColumns.size();
  return GroundPoint(kColumns[index % kColumns.size()], kFirstRowZ + row * kRowSpacing);
}

}  // namespace wyldra::scenes
